// A small model pack for the reader's tests, written as a pack document so
// that it goes through the same reader as the compiled-in one: seven
// formulas (kinetic and potential energy, uniform motion, weight, a force
// that needs an incline, final speed, an energy balance), two procedures
// (constant acceleration, two resistors), labels, reader rules and three
// documented questions.

#include "reader_fixture.hpp"

#include <stdexcept>

namespace torven::reader::testing {
namespace {

// The pack as one JSON string, read by the same model::read_pack as any other pack. Each relation
// gives, for every symbol, a form that solves for it as a tree in which "*" multiplies, "+" adds,
// "^" raises to a power, "s" names a symbol, "n" is a number and "q" a fraction, so v is
// (2*K/m)^(1/2). g in weight and potential_energy defaults to 9.80665 m/s^2 unless the tag
// non_earth is set, which the phrase "moon" gives. incline_force needs on_incline, which "incline"
// or "on a ramp" gives. The solved sample question stores 90 km/h as 25 m/s and 2 h as 7200 s.
constexpr std::string_view document = R"json(
{"model":"reader_fixture","distribution":"test","version":"0","kinds":{"mass":{"dim":["1","0","0",
"0","0","0","0","0"],"unit":"kg"},"length":{"dim":["0","1","0","0","0","0","0","0"],"unit":"m"},
"time":{"dim":["0","0","1","0","0","0","0","0"],"unit":"s"},"speed":{"dim":["0","1","-1","0","0",
"0","0","0"],"unit":"m/s"},"acceleration":{"dim":["0","1","-2","0","0","0","0","0"],"unit":"m/s^2"},
"energy":{"dim":["1","2","-2","0","0","0","0","0"],"unit":"J"},"force":{"dim":["1","1","-2","0",
"0","0","0","0"],"unit":"N"},"resistance":{"dim":["1","2","-3","-2","0","0","0","0"],"unit":"ohm"},
"ratio":{"dim":[],"unit":"1"},"count":{"dim":[],"unit":"1"}},"relations":[{"key":"kinetic_energy",
"name":"Kinetic energy","equation":"K = m*v^2/2","lhs":"K","order":["K","m","v"],"symbols":{"K":{"kind":"energy",
"role":"kinetic","sign":"positive","desc":"kinetic energy","default":null},"m":{"kind":"mass","role":"plain",
"sign":"positive","desc":"mass","default":null},"v":{"kind":"speed","role":"plain","sign":"nonnegative",
"desc":"speed","default":null}},"forms":{"K":[{"form":{"*":[{"n":0.5},{"s":"m"},{"^":[{"s":"v"},
{"n":2.0}]}]},"terms":[{"*":[{"n":0.5},{"s":"m"},{"^":[{"s":"v"},{"n":2.0}]}]}],"bounded_terms":[{"*":[{"n":0.5},
{"s":"m"},{"^":[{"s":"v"},{"n":2.0}]}]}],"variants":[],"alt":null}],"m":[{"form":{"*":[{"n":2.0},
{"s":"K"},{"^":[{"s":"v"},{"n":-2.0}]}]},"terms":[{"*":[{"n":2.0},{"s":"K"},{"^":[{"s":"v"},{"n":-2.0}]}]}],
"bounded_terms":[{"*":[{"n":2.0},{"s":"K"},{"^":[{"s":"v"},{"n":-2.0}]}]}],"variants":[],"alt":null}],
"v":[{"form":{"^":[{"*":[{"n":2.0},{"s":"K"},{"^":[{"s":"m"},{"n":-1.0}]}]},{"q":[1,2]}]},"terms":[{"^":[{"*":[{"n":2.0},
{"s":"K"},{"^":[{"s":"m"},{"n":-1.0}]}]},{"q":[1,2]}]}],"bounded_terms":[{"^":[{"*":[{"n":2.0},{"s":"K"},
{"^":[{"s":"m"},{"n":-1.0}]}]},{"q":[1,2]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"K"},
{"*":[{"n":-0.5},{"s":"m"},{"^":[{"s":"v"},{"n":2.0}]}]}],"residual_bounded":[{"s":"K"},{"*":[{"n":-0.5},
{"s":"m"},{"^":[{"s":"v"},{"n":2.0}]}]}],"assumptions":[],"requires":[],"excludes":[],"dimensions_consistent":true,
"family":"mechanics"},{"key":"uniform_motion","name":"Motion at constant velocity","equation":"d = v*t",
"lhs":"d","order":["d","v","t"],"symbols":{"d":{"kind":"length","role":"distance","sign":"nonnegative",
"desc":"distance travelled","default":null},"v":{"kind":"speed","role":"plain","sign":"nonnegative",
"desc":"constant speed","default":null},"t":{"kind":"time","role":"plain","sign":"nonnegative","desc":"elapsed time",
"default":null}},"forms":{"d":[{"form":{"*":[{"s":"v"},{"s":"t"}]},"terms":[{"*":[{"s":"v"},{"s":"t"}]}],
"bounded_terms":[{"*":[{"s":"v"},{"s":"t"}]}],"variants":[],"alt":null}],"v":[{"form":{"*":[{"s":"d"},
{"^":[{"s":"t"},{"n":-1.0}]}]},"terms":[{"*":[{"s":"d"},{"^":[{"s":"t"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"d"},
{"^":[{"s":"t"},{"n":-1.0}]}]}],"variants":[],"alt":null}],"t":[{"form":{"*":[{"s":"d"},{"^":[{"s":"v"},
{"n":-1.0}]}]},"terms":[{"*":[{"s":"d"},{"^":[{"s":"v"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"d"},
{"^":[{"s":"v"},{"n":-1.0}]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"d"},{"*":[{"n":-1.0},
{"*":[{"s":"v"},{"s":"t"}]}]}],"residual_bounded":[{"s":"d"},{"*":[{"n":-1.0},{"*":[{"s":"v"},{"s":"t"}]}]}],
"assumptions":[],"requires":[],"excludes":[],"dimensions_consistent":true,"family":"mechanics"},
{"key":"weight","name":"Weight","equation":"W = m*g","lhs":"W","order":["W","m","g"],"symbols":{"W":{"kind":"force",
"role":"weight","sign":"positive","desc":"weight","default":null},"m":{"kind":"mass","role":"plain",
"sign":"positive","desc":"mass","default":null},"g":{"kind":"acceleration","role":"gravity","sign":"positive",
"desc":"gravitational acceleration","default":{"value":9.80665,"unit":"m/s^2","assumption":"standard gravity",
"unless":["non_earth"]}}},"forms":{"W":[{"form":{"*":[{"s":"m"},{"s":"g"}]},"terms":[{"*":[{"s":"m"},
{"s":"g"}]}],"bounded_terms":[{"*":[{"s":"m"},{"s":"g"}]}],"variants":[],"alt":null}],"m":[{"form":{"*":[{"s":"W"},
{"^":[{"s":"g"},{"n":-1.0}]}]},"terms":[{"*":[{"s":"W"},{"^":[{"s":"g"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"W"},
{"^":[{"s":"g"},{"n":-1.0}]}]}],"variants":[],"alt":null}],"g":[{"form":{"*":[{"s":"W"},{"^":[{"s":"m"},
{"n":-1.0}]}]},"terms":[{"*":[{"s":"W"},{"^":[{"s":"m"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"W"},
{"^":[{"s":"m"},{"n":-1.0}]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"W"},{"*":[{"n":-1.0},
{"*":[{"s":"m"},{"s":"g"}]}]}],"residual_bounded":[{"s":"W"},{"*":[{"n":-1.0},{"*":[{"s":"m"},{"s":"g"}]}]}],
"assumptions":[],"requires":[],"excludes":[],"dimensions_consistent":true,"family":"mechanics"},
{"key":"potential_energy","name":"Gravitational potential energy","equation":"U = m*g*h","lhs":"U",
"order":["U","m","g","h"],"symbols":{"U":{"kind":"energy","role":"potential","sign":"positive","desc":"potential energy",
"default":null},"m":{"kind":"mass","role":"plain","sign":"positive","desc":"mass","default":null},
"g":{"kind":"acceleration","role":"gravity","sign":"positive","desc":"gravitational acceleration",
"default":{"value":9.80665,"unit":"m/s^2","assumption":"standard gravity","unless":["non_earth"]}},
"h":{"kind":"length","role":"height","sign":"positive","desc":"height","default":null}},"forms":{"U":[{"form":{"*":[{"s":"m"},
{"s":"g"},{"s":"h"}]},"terms":[{"*":[{"s":"m"},{"s":"g"},{"s":"h"}]}],"bounded_terms":[{"*":[{"s":"m"},
{"s":"g"},{"s":"h"}]}],"variants":[],"alt":null}],"m":[{"form":{"*":[{"s":"U"},{"^":[{"*":[{"s":"g"},
{"s":"h"}]},{"n":-1.0}]}]},"terms":[{"*":[{"s":"U"},{"^":[{"*":[{"s":"g"},{"s":"h"}]},{"n":-1.0}]}]}],
"bounded_terms":[{"*":[{"s":"U"},{"^":[{"*":[{"s":"g"},{"s":"h"}]},{"n":-1.0}]}]}],"variants":[],
"alt":null}],"g":[{"form":{"*":[{"s":"U"},{"^":[{"*":[{"s":"m"},{"s":"h"}]},{"n":-1.0}]}]},"terms":[{"*":[{"s":"U"},
{"^":[{"*":[{"s":"m"},{"s":"h"}]},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"U"},{"^":[{"*":[{"s":"m"},
{"s":"h"}]},{"n":-1.0}]}]}],"variants":[],"alt":null}],"h":[{"form":{"*":[{"s":"U"},{"^":[{"*":[{"s":"m"},
{"s":"g"}]},{"n":-1.0}]}]},"terms":[{"*":[{"s":"U"},{"^":[{"*":[{"s":"m"},{"s":"g"}]},{"n":-1.0}]}]}],
"bounded_terms":[{"*":[{"s":"U"},{"^":[{"*":[{"s":"m"},{"s":"g"}]},{"n":-1.0}]}]}],"variants":[],
"alt":null}]},"residual_terms":[{"s":"U"},{"*":[{"n":-1.0},{"*":[{"s":"m"},{"s":"g"},{"s":"h"}]}]}],
"residual_bounded":[{"s":"U"},{"*":[{"n":-1.0},{"*":[{"s":"m"},{"s":"g"},{"s":"h"}]}]}],"assumptions":[],
"requires":[],"excludes":[],"dimensions_consistent":true,"family":"mechanics"},{"key":"incline_force",
"name":"Force along an incline","equation":"F = m*a","lhs":"F","order":["F","m","a"],"symbols":{"F":{"kind":"force",
"role":"net","sign":"positive","desc":"net force","default":null},"m":{"kind":"mass","role":"plain",
"sign":"positive","desc":"mass","default":null},"a":{"kind":"acceleration","role":"plain","sign":"positive",
"desc":"acceleration","default":null}},"forms":{"F":[{"form":{"*":[{"s":"m"},{"s":"a"}]},"terms":[{"*":[{"s":"m"},
{"s":"a"}]}],"bounded_terms":[{"*":[{"s":"m"},{"s":"a"}]}],"variants":[],"alt":null}],"m":[{"form":{"*":[{"s":"F"},
{"^":[{"s":"a"},{"n":-1.0}]}]},"terms":[{"*":[{"s":"F"},{"^":[{"s":"a"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"F"},
{"^":[{"s":"a"},{"n":-1.0}]}]}],"variants":[],"alt":null}],"a":[{"form":{"*":[{"s":"F"},{"^":[{"s":"m"},
{"n":-1.0}]}]},"terms":[{"*":[{"s":"F"},{"^":[{"s":"m"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"s":"F"},
{"^":[{"s":"m"},{"n":-1.0}]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"F"},{"*":[{"n":-1.0},
{"*":[{"s":"m"},{"s":"a"}]}]}],"residual_bounded":[{"s":"F"},{"*":[{"n":-1.0},{"*":[{"s":"m"},{"s":"a"}]}]}],
"assumptions":[],"requires":["on_incline"],"excludes":["non_earth"],"dimensions_consistent":true,
"family":"mechanics"},{"key":"final_speed","name":"Final speed under constant acceleration","equation":"v = u + a*t",
"lhs":"v","order":["v","u","a","t"],"symbols":{"v":{"kind":"speed","role":"final","sign":"any","desc":"final speed",
"default":null},"u":{"kind":"speed","role":"initial","sign":"any","desc":"initial speed","default":null},
"a":{"kind":"acceleration","role":"plain","sign":"any","desc":"acceleration","default":null},"t":{"kind":"time",
"role":"plain","sign":"nonnegative","desc":"elapsed time","default":null}},"forms":{"v":[{"form":{"+":[{"s":"u"},
{"*":[{"s":"a"},{"s":"t"}]}]},"terms":[{"+":[{"s":"u"},{"*":[{"s":"a"},{"s":"t"}]}]}],"bounded_terms":[{"+":[{"s":"u"},
{"*":[{"s":"a"},{"s":"t"}]}]}],"variants":[],"alt":null}],"u":[{"form":{"+":[{"s":"v"},{"*":[{"n":-1.0},
{"*":[{"s":"a"},{"s":"t"}]}]}]},"terms":[{"+":[{"s":"v"},{"*":[{"n":-1.0},{"*":[{"s":"a"},{"s":"t"}]}]}]}],
"bounded_terms":[{"+":[{"s":"v"},{"*":[{"n":-1.0},{"*":[{"s":"a"},{"s":"t"}]}]}]}],"variants":[],
"alt":null}],"a":[{"form":{"*":[{"+":[{"s":"v"},{"*":[{"n":-1.0},{"s":"u"}]}]},{"^":[{"s":"t"},{"n":-1.0}]}]},
"terms":[{"*":[{"+":[{"s":"v"},{"*":[{"n":-1.0},{"s":"u"}]}]},{"^":[{"s":"t"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"+":[{"s":"v"},
{"*":[{"n":-1.0},{"s":"u"}]}]},{"^":[{"s":"t"},{"n":-1.0}]}]}],"variants":[],"alt":null}],"t":[{"form":{"*":[{"+":[{"s":"v"},
{"*":[{"n":-1.0},{"s":"u"}]}]},{"^":[{"s":"a"},{"n":-1.0}]}]},"terms":[{"*":[{"+":[{"s":"v"},{"*":[{"n":-1.0},
{"s":"u"}]}]},{"^":[{"s":"a"},{"n":-1.0}]}]}],"bounded_terms":[{"*":[{"+":[{"s":"v"},{"*":[{"n":-1.0},
{"s":"u"}]}]},{"^":[{"s":"a"},{"n":-1.0}]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"v"},
{"*":[{"n":-1.0},{"s":"u"}]},{"*":[{"n":-1.0},{"*":[{"s":"a"},{"s":"t"}]}]}],"residual_bounded":[{"s":"v"},
{"*":[{"n":-1.0},{"s":"u"}]},{"*":[{"n":-1.0},{"*":[{"s":"a"},{"s":"t"}]}]}],"assumptions":[],"requires":[],
"excludes":[],"dimensions_consistent":true,"family":"mechanics"},{"key":"energy_balance","name":"Energy balance",
"equation":"E2 = E1 + W","lhs":"E2","order":["E2","E1","W"],"symbols":{"E2":{"kind":"energy","role":"final",
"sign":"any","desc":"final energy","default":null},"E1":{"kind":"energy","role":"initial","sign":"any",
"desc":"initial energy","default":null},"W":{"kind":"energy","role":"work","sign":"any","desc":"work done",
"default":null}},"forms":{"E2":[{"form":{"+":[{"s":"E1"},{"s":"W"}]},"terms":[{"+":[{"s":"E1"},{"s":"W"}]}],
"bounded_terms":[{"+":[{"s":"E1"},{"s":"W"}]}],"variants":[],"alt":null}],"E1":[{"form":{"+":[{"s":"E2"},
{"*":[{"n":-1.0},{"s":"W"}]}]},"terms":[{"+":[{"s":"E2"},{"*":[{"n":-1.0},{"s":"W"}]}]}],"bounded_terms":[{"+":[{"s":"E2"},
{"*":[{"n":-1.0},{"s":"W"}]}]}],"variants":[],"alt":null}],"W":[{"form":{"+":[{"s":"E2"},{"*":[{"n":-1.0},
{"s":"E1"}]}]},"terms":[{"+":[{"s":"E2"},{"*":[{"n":-1.0},{"s":"E1"}]}]}],"bounded_terms":[{"+":[{"s":"E2"},
{"*":[{"n":-1.0},{"s":"E1"}]}]}],"variants":[],"alt":null}]},"residual_terms":[{"s":"E2"},{"*":[{"n":-1.0},
{"s":"E1"}]},{"*":[{"n":-1.0},{"s":"W"}]}],"residual_bounded":[{"s":"E2"},{"*":[{"n":-1.0},{"s":"E1"}]},
{"*":[{"n":-1.0},{"s":"W"}]}],"assumptions":[],"requires":[],"excludes":[],"dimensions_consistent":true,
"family":"mechanics"}],"procedures":[{"key":"suvat","name":"Velocity and displacement after constant acceleration",
"method":"v = u + a*t","primary":"v","topic":"kinematics","keywords":["constant acceleration"],"inputs":[{"symbol":"u",
"kind":"speed","meaning":"initial velocity","required":true,"type":"number"},{"symbol":"a","kind":"acceleration",
"meaning":"constant acceleration","required":true,"type":"number"},{"symbol":"t","kind":"time","meaning":"elapsed time",
"required":true,"type":"number"}],"outputs":[{"symbol":"v","kind":"speed","meaning":"final velocity",
"expr":{"+":[{"s":"u"},{"*":[{"s":"a"},{"s":"t"}]}]}},{"symbol":"s","kind":"length","meaning":"displacement",
"expr":{"+":[{"*":[{"s":"u"},{"s":"t"}]},{"*":[{"n":0.5},{"s":"a"},{"^":[{"s":"t"},{"n":2.0}]}]}]}}],
"assumptions":[],"templates":[],"questions":[]},{"key":"resistor_pair","name":"Two resistors in series and in parallel",
"method":"rs = r1 + r2","primary":"rs","topic":"circuits","keywords":["series","parallel","resistors"],
"inputs":[{"symbol":"r1","kind":"resistance","meaning":"first resistance","required":true,"type":"number"},
{"symbol":"r2","kind":"resistance","meaning":"second resistance","required":true,"type":"number"}],
"outputs":[{"symbol":"rs","kind":"resistance","meaning":"series equivalent","expr":{"+":[{"s":"r1"},
{"s":"r2"}]}},{"symbol":"rp","kind":"resistance","meaning":"parallel equivalent","expr":{"*":[{"s":"r1"},
{"s":"r2"},{"^":[{"+":[{"s":"r1"},{"s":"r2"}]},{"n":-1.0}]}]}}],"assumptions":[],"templates":[],
"questions":[]}],"labels":{"kinetic energy":["energy","kinetic"],"energy":["energy","plain"],"speed":["speed",
"plain"],"velocity":["speed","plain"],"mass":["mass","plain"],"how far":["length","distance"],"distance":["length",
"distance"],"weight":["force","weight"],"time":["time","plain"],"potential energy":["energy","potential"],
"height":["length","height"],"net force":["force","net"],"force":["force","net"],"final speed":["speed",
"final"],"initial speed":["speed","initial"]},"terms":{"unsupported":["twice","total","and back",
5],"sign":["decelerat"],"refine":["climb","period"],"context":[{"phrase":"moon","tag":"non_earth"},
{"phrase":"incline","tag":"on_incline"},{"phrase":"on a ramp","tag":"on_incline"}],"kind_tags":{"force":"force_stated",
"ratio":"pure"},"role_default_tags":["on_incline","force_stated"],"implied":[{"kind":"speed","phrase":"from rest",
"role":"initial","unit":"m/s","value":0}]},"forms":[{"q":"A car drives at a constant 90 km/h for 2 h. How far does it go?",
"key":"uniform_motion","outcome":"SOLVED","target":"d","inputs":{"v":{"si":25.0,"unit":"m/s"},"t":{"si":7200.0,
"unit":"s"}},"checks":[{"q":"A car drives at a constant 60 km/h for 2 h. How far does it go?","inputs":{"v":{"si":16.666666666666668,
"unit":"m/s"},"t":{"si":7200.0,"unit":"s"}}},{"q":"A car drives at a constant 90 km/h for 3 h. How far does it go?",
"inputs":{"v":{"si":25.0,"unit":"m/s"},"t":{"si":10800.0,"unit":"s"}}}]},{"q":"What is the speed of light in a vacuum?",
"outcome":"OUT_OF_SCOPE"},{"q":"What is the meaning of life?","outcome":"UNRECOGNIZED_FORMAT"}]}
)json";

}  // namespace

// Returns the fixture pack. It is read from the document on the first call and kept in a
// function-local static for the rest of the run, so every test shares one pack and the returned
// reference stays valid. C++ runs that first initialisation once, even when calls come from
// several threads. reading_test uses kinetic_energy, weight, suvat and resistor_pair from this
// pack, so renaming a key or symbol in the document changes what those tests see.
const model::ModelPack& fixture_pack() {
  // The immediately invoked lambda lets the static stay const while the read result is still
  // checked. If the lambda throws, the static is left uninitialised, and the next call tries the
  // read again and throws the same error.
  static const model::ModelPack pack = [] {
    // read_pack returns a result that tests true on success, gives the pack through * and
    // otherwise gives a message through error().
    auto read = model::read_pack(document);
    // Because the document is fixed, a failed read means the test data itself is invalid. Throwing
    // std::logic_error with the reader's message reports that at once, instead of handing back an
    // empty pack that every later assertion would fail on without saying why.
    if (!read) throw std::logic_error("the reader fixture is valid: " + read.error());
    // Moves the pack out of the read result, which is discarded when the lambda returns.
    return std::move(*read);
  }();
  // Every call returns the same object, so a reference kept by one test is the one the next test
  // sees.
  return pack;
}

// Returns the question index for the fixture pack, built once and held in its own function-local
// static. Calling this before fixture_pack still reads the document, so an invalid document throws
// from here as well.
const index::QuestionIndex& fixture_index() {
  // The pack is created inside the fixture_pack call that forms build_index's argument, so it is
  // always complete before the index is built, whichever test runs first.
  static const index::QuestionIndex index = index::build_index(fixture_pack());
  return index;
}

}  // namespace torven::reader::testing
