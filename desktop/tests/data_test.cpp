// Reading the catalogue and display data documents: small documents that show
// each rule (what reads, what makes a document unreadable as a whole).

#include "desktop/src/data.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace torven::desktop {
namespace {

using base::Json;

::testing::AssertionResult contains(std::string_view text, std::string_view part) {
  // Returns an assertion result so that a failure prints both the text and the missing part.
  if (text.find(part) != std::string_view::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" lacks \"" << part << "\"";
}

// ---------------------------------------------------------------------------
// Display data

// A display document around the given "caps" members.
std::string display_doc(const std::string& caps, const std::string& rest = "") {
  // The rest text is inserted after the caps object, inside the top object, so it must begin with
  // a comma.
  return R"({"id":"m","display":"M","caps":{)" + caps + "}" + rest + "}";
}

ModelData read_ok(const std::string& doc) {
  auto d = read_model_data(doc);
  // On failure the reader's error is added to the message, and an empty record is returned so the
  // test can continue.
  EXPECT_TRUE(d.has_value()) << doc << "\n" << (d ? "" : d.error());
  return d ? std::move(*d) : ModelData{};
}

// Only name is required in a capability; every other member, and dist, version and explain at the
// top, take empty defaults.
TEST(DisplayData, CapabilityWithOnlyNameTakesDefaults) {
  const ModelData d = read_ok(display_doc(R"("c":{"name":"Only a name"})"));
  EXPECT_EQ(d.id, "m");
  EXPECT_EQ(d.display, "M");
  EXPECT_EQ(d.dist, "");
  EXPECT_EQ(d.version, "");
  EXPECT_TRUE(d.explain.empty());
  const CapData* c = d.find_cap("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "Only a name");
  EXPECT_EQ(c->kind, "");
  EXPECT_EQ(c->purpose, "");
  EXPECT_TRUE(c->eq.empty());
  EXPECT_FALSE(c->math.has_value());
  EXPECT_TRUE(c->conditions.empty());
  EXPECT_TRUE(c->cond_math.empty());
  EXPECT_TRUE(c->outputs.empty());
  EXPECT_EQ(c->question, "");
  EXPECT_FALSE(c->target.has_value());
  EXPECT_TRUE(c->example.empty());
  EXPECT_EQ(d.find_cap("other"), nullptr);
  EXPECT_EQ(d.find_explain("c"), nullptr);
}

// An absent member and an explicit null both read as no target and no math.
TEST(DisplayData, TargetAndMathNullOrAbsentAreNone) {
  const ModelData d =
      read_ok(display_doc(R"("absent":{"name":"a"},)"
                          R"("null":{"name":"n","target":null,"math":null},)"
                          R"("given":{"name":"g","target":"Ecap","math":["i","E"]})"));
  EXPECT_FALSE(d.find_cap("absent")->target);
  EXPECT_FALSE(d.find_cap("absent")->math);
  EXPECT_FALSE(d.find_cap("null")->target);
  EXPECT_FALSE(d.find_cap("null")->math);
  EXPECT_EQ(d.find_cap("given")->target, std::optional<std::string>("Ecap"));
  ASSERT_TRUE(d.find_cap("given")->math);
  EXPECT_EQ(base::write_json(*d.find_cap("given")->math), R"(["i","E"])");
}

TEST(DisplayData, ShortCondMathLeavesLaterConditionsWithoutTrees) {
  const ModelData d = read_ok(
      display_doc(R"("c":{"name":"n","conditions":["a","b","c"],"cond_math":[["i","x"],null]})"));
  const CapData& c = *d.find_cap("c");
  ASSERT_EQ(c.conditions.size(), 3u);
  EXPECT_EQ(c.conditions[2], Json("c"));
  ASSERT_NE(c.condition_math(0), nullptr);
  EXPECT_EQ(base::write_json(*c.condition_math(0)), R"(["i","x"])");
  EXPECT_EQ(c.condition_math(1), nullptr);  // null item
  EXPECT_EQ(c.condition_math(2), nullptr);  // beyond the list
}

// Members may come in any order. Example entries are [value, unit] pairs, and an output object
// with no members reads with empty strings. Conditions are kept as JSON, so the number 3 survives
// as a number.
TEST(DisplayData, FullCapabilityReadsEveryField) {
  const ModelData d = read_ok(display_doc(
      R"("c":{"example":{"C":["0.0001","F"],"V":["20",""]},"target":"E","question":"Q?",)"
      R"("outputs":[{"symbol":"E","meaning":"energy","unit":"J"},{}],"cond_math":[],)"
      R"("conditions":["ideal",3],"math":["g",[]],"eq":[["E = C V",0],["2",1],["x",7]],)"
      R"("purpose":"p","kind":"formula","name":"N"})",
      R"(,"explain":{"c":{"short":"S {val:E}","standard":null}},"dist":"d","version":"1.0")"));
  EXPECT_EQ(d.dist, "d");
  EXPECT_EQ(d.version, "1.0");
  const CapData& c = *d.find_cap("c");
  EXPECT_EQ(c.kind, "formula");
  EXPECT_EQ(c.purpose, "p");
  ASSERT_EQ(c.eq.size(), 3u);
  EXPECT_EQ(c.eq[0].text, "E = C V");
  EXPECT_EQ(c.eq[1].style, 1);
  EXPECT_EQ(c.eq[2].style, 7);  // read as is; shown as plain text
  EXPECT_EQ(c.conditions[1], Json(3));
  ASSERT_EQ(c.outputs.size(), 2u);
  EXPECT_EQ(c.outputs[0].meaning, "energy");
  EXPECT_EQ(c.outputs[1].symbol, "");
  EXPECT_EQ(c.question, "Q?");
  ASSERT_EQ(c.example.size(), 2u);
  EXPECT_EQ(c.example.at("C").value, "0.0001");
  EXPECT_EQ(c.example.at("V").unit, "");
  const Explain* e = d.find_explain("c");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->short_, std::optional<std::string>("S {val:E}"));
  EXPECT_FALSE(e->standard);
}

// A later duplicate replaces the whole earlier object, not member by member, while unknown keys
// such as "note" and "topics" are skipped even when repeated.
TEST(DisplayData, LaterDuplicatesReplaceEarlierOnes) {
  // A capability id, an explanation id or an example symbol given twice is
  // no error; keys that name no field may repeat too.
  const ModelData d = read_ok(display_doc(
      R"("c":{"name":"first","kind":"formula"},)"
      R"("c":{"name":"second","example":{"x":["1","m"],"y":["2","s"],"x":["3","km"]},"note":1,"note":2})",
      R"(,"explain":{"c":{"short":"one"},"c":{"standard":"two"}},"topics":[1],"topics":{})"));
  ASSERT_EQ(d.caps.size(), 1u);
  const CapData& c = *d.find_cap("c");
  EXPECT_EQ(c.name, "second");
  EXPECT_EQ(c.kind, "");  // nothing of the earlier object survives
  ASSERT_EQ(c.example.size(), 2u);
  EXPECT_EQ(c.example.at("x").value, "3");
  EXPECT_EQ(c.example.at("x").unit, "km");
  const Explain& e = *d.find_explain("c");
  EXPECT_FALSE(e.short_);
  EXPECT_EQ(e.standard, std::optional<std::string>("two"));
}

// Records may be positional arrays: the top is [id, dist, display, version, caps, explain]. A
// capability is [name, kind, purpose, eq, math, conditions, cond_math, outputs, question, target,
// example], an output is [symbol, meaning, unit] and an explanation is [short, standard]. Trailing
// items may be left off.
TEST(DisplayData, RecordsWrittenAsArrays) {
  const ModelData d = read_ok(
      R"(["m","dist","M","2",{)"
      R"("a":["Name only"],)"
      R"("b":["B","procedure","why",[["x",2]],null,["c1"],[null],[["s","m","u"],["t"]],"Q",null,{"k":["1",""]}]},)"
      R"({"b":["short"]}])");
  EXPECT_EQ(d.dist, "dist");
  EXPECT_EQ(d.version, "2");
  EXPECT_EQ(d.find_cap("a")->name, "Name only");
  EXPECT_TRUE(d.find_cap("a")->eq.empty());
  const CapData& b = *d.find_cap("b");
  EXPECT_EQ(b.kind, "procedure");
  EXPECT_EQ(b.eq.at(0).style, 2);
  EXPECT_EQ(b.outputs.at(0).unit, "u");
  EXPECT_EQ(b.outputs.at(1).symbol, "t");
  EXPECT_EQ(b.outputs.at(1).meaning, "");
  EXPECT_EQ(b.example.at("k").value, "1");
  EXPECT_EQ(d.find_explain("b")->short_, std::optional<std::string>("short"));
  EXPECT_FALSE(d.find_explain("b")->standard);
}

struct Unreadable {
  const char* what;
  std::string doc;
  const char* error;  // expected part of the reader's error
};

// One defect, even in a capability next to a good one, fails the whole read; no partial record is
// kept.
TEST(DisplayData, ADefectAnywhereMakesTheWholeDocumentUnreadable) {
  const std::string good = R"("ok":{"name":"fine"},)";
  const std::vector<Unreadable> cases = {
      {"style 256", display_doc(good + R"("c":{"name":"n","eq":[["x",256]]})"),
       "invalid value: integer `256`, expected u8 at line 1 column"},
      {"style -1", display_doc(good + R"("c":{"name":"n","eq":[["x",-1]]})"),
       "invalid value: integer `-1`"},
      {"style 1.0", display_doc(good + R"("c":{"name":"n","eq":[["x",1.0]]})"),
       "invalid type: floating point `1.0`, expected u8"},
      {"piece of three", display_doc(good + R"("c":{"name":"n","eq":[["x",0,0]]})"),
       "trailing characters"},
      {"piece of one", display_doc(good + R"("c":{"name":"n","eq":[["x"]]})"),
       "invalid length 1, expected a tuple of size 2"},
      {"name twice", display_doc(good + R"("c":{"name":"n","name":"m"})"),
       "duplicate field `name`"},
      {"target twice", display_doc(good + R"("c":{"name":"n","target":null,"target":"x"})"),
       "duplicate field `target`"},
      {"output key twice",
       display_doc(good + R"("c":{"name":"n","outputs":[{"unit":"J","unit":"J"}]})"),
       "duplicate field `unit`"},
      {"explain key twice",
       display_doc(R"("c":{"name":"n"})", R"(,"explain":{"c":{"short":null,"short":null}})"),
       "duplicate field `short`"},
      {"top key twice", R"({"id":"m","id":"m","display":"M","caps":{}})", "duplicate field `id`"},
      {"no name", display_doc(good + R"("c":{"kind":"formula"})"), "missing field `name`"},
      {"empty capability array", display_doc(good + R"("c":[])"),
       "invalid length 0, expected struct CapData with 11 elements"},
      {"capability array too long",
       display_doc(good + R"("c":["n","","",[],null,[],[],[],"",null,{},1])"),
       "trailing characters"},
      {"no display", R"({"id":"m","caps":{}})", "missing field `display`"},
      {"no caps", R"({"id":"m","display":"M"})", "missing field `caps`"},
      {"caps as a list", R"({"id":"m","display":"M","caps":[]})",
       "invalid type: sequence, expected a map"},
      {"name not a string", display_doc(R"("c":{"name":5})"),
       "invalid type: integer `5`, expected a string"},
      {"kind null", display_doc(R"("c":{"name":"n","kind":null})"),
       "invalid type: null, expected a string"},
      {"example pair of one", display_doc(R"("c":{"name":"n","example":{"x":["1"]}})"),
       "invalid length 1, expected a tuple of size 2"},
      {"example value a number", display_doc(R"("c":{"name":"n","example":{"x":[1,"m"]}})"),
       "invalid type: integer `1`, expected a string"},
      {"conditions not a list", display_doc(R"("c":{"name":"n","conditions":"a"})"),
       "invalid type: string \"a\", expected a sequence"},
      {"stray character", display_doc(good + R"("c":{"name":"n"})") + "x", "at line 1"},
      {"second document", display_doc(good + R"("c":{"name":"n"})") + " {}", "at line 1"},
      {"syntax error in a skipped key", display_doc(R"("c":{"name":"n"})", R"(,"topics":[1,])"),
       "at line 1"},
      {"invalid UTF-8", display_doc("\"c\":{\"name\":\"\xC3\x28\"}"), "at line 1"},
      {"not an object", "5", "invalid type: integer `5`, expected struct ModelData"},
      {"empty text", "", "at line 1"},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    // read_model_data must fail with an error that contains the expected text.
    const auto r = read_model_data(c.doc);
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(contains(r.error(), c.error));
    // Output is captured to show that load_model_data stays silent while it falls back to the
    // empty record.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const ModelData d = load_model_data(c.doc);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(d.id, "");
    EXPECT_EQ(d.display, "");
    EXPECT_TRUE(d.caps.empty());
    EXPECT_TRUE(d.explain.empty());
  }
}

// Two hundred levels of nested math read, and white space after the document is accepted.
TEST(DisplayData, TrailingWhiteSpaceAndDeepMathRead) {
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += R"(["g",[)";
  deep += R"(["i","x"])";
  for (int i = 0; i < 200; ++i) deep += "]]";
  const ModelData d = read_ok(display_doc(R"("c":{"name":"n","math":)" + deep + "}") + " \t\r\n");
  EXPECT_TRUE(d.find_cap("c")->math);
  // Nesting beyond the JSON reader's limit is an error, not a crash.
  std::string too_deep(100000, '[');
  EXPECT_FALSE(read_model_data(display_doc(R"("c":{"name":"n","math":)" + too_deep)).has_value());
}

TEST(DisplayData, ErrorsArePlacedAtTheOffendingValue) {
  const std::string doc =
      "{\"id\": \"m\",\n"
      " \"display\": \"M\",\n"
      " \"caps\": {\"a\": {\"name\": \"x\"},\n"
      "          \"b\": {\"name\": \"y\", \"eq\": [[\"p\", 0], [\"q\", 300]]}}}\n";
  const auto r = read_model_data(doc);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "invalid value: integer `300`, expected u8 at line 4 column 53");

  const std::string dup =
      "{\"id\": \"m\", \"display\": \"M\",\n \"caps\": {\"b\": {\"name\": \"y\", \"name\": "
      "\"z\"}}}";
  EXPECT_EQ(read_model_data(dup).error(), "duplicate field `name` at line 2 column 35");

  const std::string missing =
      "{\"id\": \"m\", \"display\": \"M\",\n \"caps\": {\"b\": {\"kind\": \"y\"}\n}}";
  EXPECT_EQ(read_model_data(missing).error(), "missing field `name` at line 2 column 28");
}

// Ids match exactly: case, a trailing space or a prefix all miss.
TEST(ModelRegistry, OnlyTheCompiledInModelHasData) {
  ASSERT_EQ(model_registry().size(), 1u);
  EXPECT_EQ(model_registry()[0].id, "classical_physics");
  for (const char* id : {"", "other_model", "Classical_physics", "classical_physics ", "classical"})
    EXPECT_EQ(model_data(id), nullptr) << id;
  const ModelData* d = model_data("classical_physics");
  ASSERT_NE(d, nullptr);
  // Two lookups give the same record, not a fresh reading.
  EXPECT_EQ(model_data(std::string("classical_physics")), d);  // the same record every time
}

// Eight threads call get at once; all receive the same record, and the document is read only once.
TEST(ModelSlot, ConcurrentFirstCallersShareOneReading) {
  const std::string doc = display_doc(R"("c":{"name":"n"})");
  ModelSlot slot;
  std::vector<const ModelData*> seen(8, nullptr);
  {
    // The jthreads join when this block ends, so seen is complete before the checks.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
      threads.emplace_back([&, i] { seen[i] = &slot.get(doc); });
  }
  for (const ModelData* p : seen) EXPECT_EQ(p, seen[0]);
  EXPECT_EQ(slot.readings(), 1u);
  EXPECT_EQ(seen[0]->find_cap("c")->name, "n");

  // A document that does not read fills the slot with the empty record, once.
  ModelSlot bad;
  // After "{" fails, the slot holds the empty record; the later get with a good document does not
  // read again, because the first call fills the slot for good.
  EXPECT_TRUE(bad.get("{").caps.empty());
  EXPECT_TRUE(bad.get(doc).caps.empty());
  EXPECT_EQ(bad.readings(), 1u);

  // One slot per registry model.
  EXPECT_EQ(make_model_slots().size(), model_registry().size());
}

// ---------------------------------------------------------------------------
// Catalogue

std::string entry(const std::string& id,
                  const std::string& topics = R"([{"name":"T","caps":[["a","A","formula"]]}])",
                  const std::string& extra = "") {
  // The extra text goes just before "topics", so it must end with a comma.
  return R"({"id":")" + id + R"(","display":"D","field":"F","summary":"S","version":"1",)" + extra +
         R"("topics":)" + topics + "}";
}

// A catalogue document: the items in one array, then `after`.
std::string list_doc(const std::vector<std::string>& items, const std::string& after = "") {
  // The items are joined by commas inside one array, and after is appended past the closing
  // bracket, so a test can add trailing text.
  std::string doc = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) doc += ",";
    doc += items[i];
  }
  doc += "]";
  doc += after;
  return doc;
}

struct Stop {
  const char* what;
  std::string doc;
  const char* message;  // expected part of the stop message
};

// Every entry is checked in full, even one that would be dropped for its id. load_catalogue_index
// then throws a logic_error whose text starts with a fixed prefix and carries the position.
TEST(Catalogue, ADefectInAnyEntryStopsTheProgram) {
  const std::string ours = entry("classical_physics");
  const std::vector<Stop> cases = {
      {"no version in a dropped entry",
       list_doc({ours, R"({"id":"other","display":"D","field":"F","summary":"S","topics":[]})"}),
       "missing field `version`"},
      {"id twice", list_doc({entry("classical_physics", "[]", R"("id":"classical_physics",)")}),
       "duplicate field `id`"},
      {"topic without caps", list_doc({entry("classical_physics", R"([{"name":"T"}])")}),
       "missing field `caps`"},
      {"triple of two",
       list_doc({entry("classical_physics", R"([{"name":"T","caps":[["a","A"]]}])")}),
       "invalid length 2, expected a tuple of size 3"},
      {"triple of four",
       list_doc({entry("classical_physics", R"([{"name":"T","caps":[["a","A","formula","x"]]}])")}),
       "trailing characters"},
      {"triple an object", list_doc({entry("classical_physics", R"([{"name":"T","caps":[{}]}])")}),
       "invalid type: map, expected a tuple of size 3"},
      {"title a number",
       list_doc({entry("classical_physics", R"([{"name":"T","caps":[["a",1,"formula"]]}])")}),
       "invalid type: integer `1`, expected a string"},
      {"topics an object", list_doc({entry("other", "{}")}),
       "invalid type: map, expected a sequence"},
      {"entry a number", list_doc({ours, "5"}),
       "invalid type: integer `5`, expected struct IndexModel"},
      {"entry array too short", R"([["classical_physics","D","F","S","1"]])",
       "invalid length 5, expected struct IndexModel with 6 elements"},
      {"topic array too short", list_doc({entry("other", R"([["T"]])")}),
       "invalid length 1, expected struct IndexTopic with 2 elements"},
      {"document an object", "{}", "invalid type: map, expected a sequence"},
      {"stray character", list_doc({ours}, " x"), "at line 1"},
      {"trailing comma", list_doc({ours, ""}), "at line 1"},
  };
  for (const Stop& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(read_catalogue(c.doc).has_value());
    // Returning normally from the load is itself a failure, because each case must stop.
    try {
      (void)load_catalogue_index(c.doc);
      ADD_FAILURE() << "no stop";
    } catch (const std::logic_error& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with("the bundled index is valid: "))
          << e.what();
      EXPECT_TRUE(contains(e.what(), c.message));
      EXPECT_TRUE(contains(e.what(), " at line "));
    }
  }
}

// Only entries whose id is classical_physics are kept, in document order; others are dropped.
// Unknown members are ignored, a topic may be a [name, caps] array, and kind may be any string.
TEST(Catalogue, KeepsTheCompiledInModelsEntriesInOrder) {
  const std::string first =
      entry("classical_physics",
            R"([{"name":"T","caps":[["a","A","formula"]],"more":{"x":[1,null]}},)"
            R"(["U",[["b","B","anything"]]]])",
            R"("extra":[true,{"y":null}],)");
  const std::string second = entry("classical_physics", "[]");
  const auto kept = load_catalogue_index(list_doc(
      {entry("aardvark"), first, entry("zebra"), second, R"(["other","D","F","S","1",[]])"}));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].topics.size(), 2u);
  EXPECT_TRUE(kept[1].topics.empty());
  // With two entries for the same id, the lookup gives the first.
  EXPECT_EQ(find_index_model(kept, "classical_physics"), &kept[0]);
  EXPECT_EQ(find_index_model(kept, "zebra"), nullptr);

  const IndexModel& m = kept[0];
  EXPECT_EQ(m.display, "D");
  EXPECT_EQ(m.field, "F");
  EXPECT_EQ(m.summary, "S");
  EXPECT_EQ(m.version, "1");
  EXPECT_EQ(m.topics[1].name, "U");
  // The result points into m, at the topic that holds the capability and at its triple.
  const auto b = find_catalogue_cap(m, "b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->topic, &m.topics[1]);
  EXPECT_EQ(b->cap->title, "B");
  EXPECT_EQ(b->cap->kind, "anything");
  EXPECT_FALSE(find_catalogue_cap(m, "c"));
}

// A catalogue with no entry for this model reads as an empty list, not as an error; white space
// around the array is accepted.
TEST(Catalogue, OnlyOtherModelsGiveAnEmptyList) {
  EXPECT_TRUE(load_catalogue_index(list_doc({entry("other"), entry("more")}, "\n")).empty());
  EXPECT_TRUE(load_catalogue_index(" [ ] ").empty());
}

TEST(Catalogue, ErrorsCarryLineAndColumn) {
  const std::string doc =
      "[\n"
      " {\"id\": \"x\", \"display\": \"D\", \"field\": \"F\", \"summary\": \"S\",\n"
      "  \"topics\": []\n"
      " }\n"
      "]\n";
  EXPECT_EQ(read_catalogue(doc).error(), "missing field `version` at line 4 column 2");
  const std::string triple = "[[\"x\",\"D\",\"F\",\"S\",\"1\",[[\"T\",[[\"a\",\"b\"]]]]]]";
  EXPECT_EQ(read_catalogue(triple).error(),
            "invalid length 2, expected a tuple of size 3 at line 1 column 38");
}

}  // namespace
}  // namespace torven::desktop
