// A question declined on purpose says why: the refusal's message names the
// value or the word at fault, and the outcome stays a refusal.

#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::text;

// One expected refusal: the question, and a fragment of text that must appear somewhere in the
// refusal's message. Matching is by substring, so the fragment may leave out words before or after
// it.
struct NoteCase {
  std::string_view question;
  std::string_view note;  // a part of the message
};

// For each case this asks the model once, then checks three things in order: the outcome is
// OUT_OF_SCOPE, the message opens with the fixed refusal prefix, and the note occurs in the
// message. Every failure prints the question and the message, so a failing wording can be read
// straight off the output.
void expect_noted(const std::vector<NoteCase>& cases) {
  for (const NoteCase& c : cases) {
    const base::Json o = ask_model(c.question);
    // The outcome is checked on its own, so a question that was answered shows up as a wrong
    // outcome and not only as a missing note.
    EXPECT_EQ(text(o, "outcome"), "OUT_OF_SCOPE") << c.question << "\n" << text(o, "message");
    const std::string message = text(o, "message");
    // The prefix ends with an open parenthesis, so each note is expected inside the parenthesised
    // reason that follows it.
    EXPECT_TRUE(message.starts_with("No capability of this model reads this question (")) << message;
    EXPECT_NE(message.find(c.note), std::string::npos) << c.question << "\n" << message;
  }
}

// Each question states the quantity it then asks for. The first two notes also pin the value and
// unit, as in "(24 J)"; the momentum note checks only the quantity's name.
TEST(AskDeclineNotes, TheAskedValueIsStated) {
  expect_noted({
      {"A 3 kg ball has kinetic energy 24 J and moves at 4 m/s. What is its kinetic energy?",
       "the question already states the kinetic energy (24 J)"},
      {"A crate of mass 5 kg has a weight of 49 N. Calculate its weight.",
       "the question already states the weight (49 N)"},
      {"A 2 kg trolley rolls at 3 m/s with a momentum of 6 kg m/s. Calculate its momentum.",
       "the question already states the momentum"},
  });
}

// There are two kinds of note. Where neither mass is tied to a named body, the note lists both
// masses. Where the extra mass goes with a named thing, the note quotes that thing in parentheses,
// such as "the parachute" or "the owner's lap".
TEST(AskDeclineNotes, ValuesOfTwoBodies) {
  expect_noted({
      {"A 2 kg ball and a 3 kg ball move at 4 m/s. What is the kinetic energy of the ball?",
       "the masses 2 kg and 3 kg belong to different bodies and the question does not say which "
       "one it asks about"},
      {"A 70 kg skydiver falls at 50 m/s. His parachute has a mass of 10 kg. What is his kinetic "
       "energy?",
       "the mass 10 kg may belong to another body (the parachute)"},
      {"A 3 kg cat sits on its owner's 50 kg lap. What is the weight of the cat?",
       "the mass 50 kg may belong to another body (the owner's lap)"},
      {"Ben's bike has a mass of 15 kg. Ben has a mass of 60 kg. What is Ben's weight?",
       "the mass 15 kg may belong to another body (the bike)"},
  });
}

// The quoted moment is taken word for word from the question, so a change to how the phrase is cut
// out changes these notes.
TEST(AskDeclineNotes, AMomentTheFormulasDoNotDescribe) {
  expect_noted({
      {"A 2 kg ball is thrown up at 10 m/s. What is its kinetic energy at the top of its flight?",
       "the formulas here do not describe the moment 'at the top of its flight'"},
      {"A projectile is launched at 30 m/s at 40 degrees. What is its speed at the highest point?",
       "the formulas here do not describe the moment 'at the highest point'"},
      {"A 0.2 kg ball falls from rest through 5 m. What is its kinetic energy at the bottom?",
       "the formulas here do not describe the moment 'at the bottom'"},
  });
}

// The note names the temperature that the stated range crosses (100 °C for boiling, 0 °C for
// melting). It then tells how to split the question between this formula and the latent heat.
TEST(AskDeclineNotes, WaterThatChangesPhase) {
  expect_noted({
      {"How much heat is needed to turn 1 kg of water at 50 °C into steam at 100 °C?",
       "the water passes 100 °C, where it boils: heat it to 100 °C here, then use the latent heat"},
      {"An ice cube of 50 g at −10 °C is heated until it is water at 20 °C. How much heat is "
       "needed?",
       "the ice passes 0 °C, where it melts: warm it to 0 °C here, then use the latent heat"},
  });
}

// The 'if' clause is quoted from the question, including its own value (40 m/s).
TEST(AskDeclineNotes, AChangedSituation) {
  expect_noted({
      {"A car moving at 20 m/s brakes to rest in 40 m. What would the stopping distance be if it "
       "moved at 40 m/s?",
       "the question asks about a changed situation ('if it moved at 40 m/s')"},
  });
}

// A note is no guess: a value of another state, or bodies the request tells
// apart, are not said to be the fault.
TEST(AskDeclineNotes, NoNoteWhereTheWordsTellApart) {
  struct Unsaid {
    std::string_view question;
    std::string_view note;
  };
  // Each case names a fragment that must not appear. Primary and secondary current, and vacuum and
  // glass wavelength, are values of different states. The two skaters are told apart by their
  // masses or by "lighter" and "heavier".
  const Unsaid cases[] = {
      {"An ideal step-up transformer has Np = 100 and Ns = 2500. The primary current is 5 A. What "
       "is the secondary current?",
       "already states"},
      {"Red light of vacuum wavelength 650 nm enters glass with n = 1.5. What is its wavelength in "
       "the glass?",
       "already states"},
      {"A 60 kg skater at rest pushes off a 40 kg skater who moves off at 3 m/s. Find the speed of "
       "the 60 kg skater.",
       "does not say which one"},
      {"A 50 kg skater pushes off a 75 kg skater on ice; the lighter one moves away at 3 m/s. What "
       "is the speed of the heavier one?",
       "does not say which one"},
  };
  // Only the message is checked, not the outcome: these questions may be answered or declined, as
  // long as the named note does not appear.
  for (const Unsaid& c : cases) {
    const std::string message = text(ask_model(c.question), "message");
    EXPECT_EQ(message.find(c.note), std::string::npos) << c.question << "\n" << message;
  }
}

// The notes explain a refusal; they never stop a question that is read.
TEST(AskDeclineNotes, ReadQuestionsStayAnswered) {
  // The expected weight is computed from ask_cases::g0, so it follows the reader's own value of g:
  // 60 kg × g0.
  ask_cases::expect_answered({
      {"A 2 kg ball moves at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
      {"A 60 kg woman stands still. What is her weight?", "weight", 60.0 * ask_cases::g0},
  });
  // The reader's own notes stay as they were, first.
  const base::Json o =
      ask_model("A 1 kg stone is dropped from a height of 20 m. What is its speed halfway down?");
  // The whole message is compared exactly. A reader's note (here 'halfway') fills the parentheses,
  // and the closing advice sentence is pinned as well.
  EXPECT_EQ(text(o, "message"),
            "No capability of this model reads this question (the wording 'halfway' is not read "
            "by this reader). Search the capabilities, or use a documented example.");
}

}  // namespace
}  // namespace torven::reader
