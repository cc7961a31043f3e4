#pragma once
// Whose a stated value is. "A 60 kg woman walks her dog at 2 m/s. What is
// the kinetic energy of the dog?" states the woman's mass, not the dog's: a
// formula of one body that takes it answers for the wrong body. The request
// names the body it asks about ("of the dog", "the dog's", "on the driver",
// "does the water absorb"); a stated mass, speed or volume belongs to the
// noun it qualifies ("a 60 kg woman", "a woman of mass 60 kg", "a car at
// 20 m/s"). Where the two differ and the asked body is one the question
// names elsewhere (or brings in fresh: "of a child on the edge"), the value
// is not the asked body's.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

struct StatedQuantity;

// The body a request asks about: its words (folded, singular, hyphenated
// words with their pieces), and whether the request brings it in with "a" or
// "an". None when the request names no body, or only by a pronoun.
struct AskedBody {
  WordSet words;
  bool fresh = false;
  // "What power does the crane develop?": asked about the body that acts,
  // through what it acts on.
  bool agent = false;
};
std::optional<AskedBody> asked_body(const model::ModelPack& pack, std::span<const Token> tokens);

// The words of the body the value at tokens[at, end) qualifies, in the same
// form; empty when the wording does not tie it to one noun ("its mass is
// 2 kg", "m = 2 kg", "round a bend at 20 m/s").
WordSet value_owner(std::span<const Token> tokens, std::size_t at, std::size_t end);

// "A truck has a mass of 3000 kg. It moves at 10 m/s ...": whether the value
// at tokens[at] is said of a pronoun ("it", "he", "she", "you", "I") that
// opens its sentence, through words that bring in no other body ("moves
// at", "runs at a speed of"). Such a pronoun stands for the body an earlier
// sentence told of.
bool said_of_opening_pronoun(std::span<const Token> tokens, std::size_t at);

// The position of the plural noun a count of two or more names ("four
// passengers", "two identical resistors", "a dozen eggs"), for each count in
// the question, in order.
std::vector<std::size_t> counted_nouns(std::span<const Token> tokens);

// Doubts each reading that places values the question tells of two bodies
// named by name ("The Earth's mass is ... and the Moon's radius is ..."): a
// formula of one body takes no value of another. A length of an orbit or a
// distance, which ties two bodies, is left alone.
void mark_values_of_two_owners(std::span<const Token> tokens, std::vector<Reading>& readings);

// "The first block (2 kg, 4 m/s) collides with the second block (3 kg, 1 m/s)",
// "Ball 1 at rest is hit by ball 2 moving at 6 m/s": a value placed on the
// first body's input though it is told of the second (or the other way)
// makes the reading doubted.
void mark_ordinal_values(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings);

// Doubts each formula reading that places, on the one input of its kind that
// the formula has, a mass, a speed or a volume the question states of
// another body than the one the request asks about.
void mark_other_body(const model::ModelPack& pack, std::span<const Token> tokens,
                     std::vector<Reading>& readings);

// Doubts each formula reading that takes a body's own speed for a wave's
// ("A car at 20 m/s sounds a 400 Hz horn": the sound's speed is not the
// car's), or a body's own density for the fluid's it is in ("An iron ball
// (7800 kg/m^3) is 3 m deep in a pool").
void mark_body_as_medium(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings);

// Doubts each reading whose request asks about a share of a body ("each
// wheel", "one of the four legs", "a single bulb") that has no value of its
// own, or about a part or a passenger of it ("the driver's momentum", "its
// lid"), and leaves out the values stated of the whole.
void mark_share_asked(const model::ModelPack& pack, std::span<const Token> tokens,
                      std::vector<Reading>& readings);

// The words of the body a request asks about, when the question names it
// elsewhere among others ("a 2000 kg lorry ... a 1000 kg car ... the
// momentum of the lorry"); none when the request names no body, asks about
// more than one, or the bodies meet ("hits ... and they stick").
std::optional<WordSet> asked_of_bodies(const model::ModelPack& pack, std::span<const Token> tokens);

// "A car and a lorry have masses of 1000 kg and 2000 kg respectively ...
// the momentum of the lorry": values paired with two bodies by
// "respectively", one of them asked about.
bool respective_bodies(const model::ModelPack& pack, std::span<const Token> tokens,
                       std::span<const StatedQuantity> stated);

// A story of two bodies of which the request asks about one ("a 2000 kg
// lorry at 15 m/s and a 1000 kg car behind it doing 25 m/s ... the momentum
// of the lorry"): per stated value, true where the value is the other
// body's, to be left out of a reading of the asked body. Empty (nothing to
// leave out) unless the request names a body the story names elsewhere, the
// asked body's value of some kind stands beside another body's value of that
// kind, and every stated value is tied to a body, shared by both ("both
// travelling at 12 m/s"), or of none (a field, the speed of sound).
std::vector<bool> other_body_values(const model::ModelPack& pack, std::span<const Token> tokens,
                                    std::span<const StatedQuantity> stated);

// A story of two bodies whose values the wording may give to either: a
// comparison with a value after "than", bodies told apart by a letter, an
// ordinal, "another" or "the other", one noun brought in twice, two named
// owners. No reading of such a story is trusted with a number.
bool unclear_body_values(std::span<const Token> tokens);

// "Bullet mass?", "What is the car mass?": the name of a body straight
// before the name of the asked quantity says whose it is, as "the bullet's
// mass" does, and is written so. Not a word of any quantity's name ("gas
// constant"), nor a word that is no body's name ("skid distance", "gravity
// force"): those name another quantity.
void owner_before_asked(const model::ModelPack& pack, std::vector<Token>& tokens);

}  // namespace torven::reader
