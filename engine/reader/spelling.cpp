/*
 * Turns words of a question that are one typing slip from a physics word into that word, in place.
 * meant_word rejects short words, words with characters other than a to z, and words found in
 * either table. It then gathers every physics word with the same first letter that one_slip finds
 * a single edit away, and settles a tie in favour of the longer word; any other count of
 * candidates leaves the word alone. misspelt_words runs this over each word token. Both tables are
 * searched by binary search, so each must stay in sorted order for a lookup to find its words.
 */
#include "engine/reader/spelling.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace torven::reader {

namespace {

using index::Token;
using index::TokenKind;

// The words whose slips are read: names of quantities, units and situations.
constexpr std::array<std::string_view, 258> SpelledWords = {
    "absolute", "absorbed", "accelerated", "accelerates", "accelerating", "acceleration",
    "accelerations", "adiabatic", "ammeter", "ampere", "amperes", "amplitude", "angle", "angular",
    "apparent", "atmosphere", "atmospheric", "attraction", "average", "battery", "buoyancy",
    "buoyant", "calculate", "capacitance", "capacitive", "capacitor", "capacitors", "capacity",
    "celsius", "centimetre", "centimetres", "centripetal", "charge", "charges", "circuit",
    "circumference", "coefficient", "coefficients", "collision", "collisions", "component",
    "compression", "conduction", "conductivity", "constant", "converging", "coulomb", "coulombs",
    "current", "currents", "cyclist", "decelerated", "decelerates", "decelerating", "deceleration",
    "decibel", "degree", "degrees", "densities", "density", "depth", "determine", "diameter",
    "difference", "diopter", "dioptre", "direction", "displacement", "distance", "distances",
    "diverging", "efficiency", "elastic", "electric", "electrical", "electromotive", "electron",
    "electrons", "electrostatic", "elementary", "elongation", "emissivity", "energies", "energy",
    "entropy", "equilibrium", "expansion", "expansivity", "extension", "flux", "focal", "force",
    "forces", "frequencies", "frequency", "friction", "frictional", "fundamental", "generator",
    "gradient", "gravitational", "gravity", "harmonic", "height", "heights", "hertz", "horizontal",
    "horizontally", "hydrostatic", "image", "impedance", "impulse", "incidence", "inclination",
    "incline", "induced", "inductance", "induction", "inductive", "inductor", "inductors",
    "inelastic", "inertia", "initial", "intensity", "internal", "joule", "joules", "kelvin",
    "kilogram", "kilogramme", "kilograms", "kilojoules", "kilometer", "kilometers", "kilometre",
    "kilometres", "kilowatt", "kinetic", "latent", "launch", "length", "lengths", "lens", "lever",
    "liter", "liters", "litre", "litres", "magnetic", "magnetism", "magnification", "magnitude",
    "maximum", "mechanical", "meter", "meters", "metre", "metres", "millimetre", "millimetres",
    "minimum", "minute", "minutes", "mirror", "modulus", "molar", "moment", "momentum", "natural",
    "neutron", "newton", "newtons", "object", "orbit", "orbital", "oscillation", "oscillations",
    "oscillator", "parallel", "pascal", "pascals", "pendulum", "pendulums", "performance", "period",
    "periods", "perpendicular", "potential", "power", "pressure", "pressures", "primary",
    "projectile", "proton", "protons", "pulley", "radiation", "radius", "reactance", "reaction",
    "reflected", "refracted", "refraction", "refractive", "resistance", "resistances",
    "resistivity", "resistor", "resistors", "resonance", "resultant", "rotational", "satellite",
    "satellites", "second", "secondary", "seconds", "separation", "series", "solenoid", "specific",
    "spectrum", "speed", "spring", "springs", "static", "stiffness", "strain", "strength", "stress",
    "stretch", "submerged", "temperature", "temperatures", "tension", "terminal", "thermal",
    "thickness", "torque", "trajectory", "transformer", "transformers", "velocities", "velocity",
    "vertical", "vertically", "volt", "voltage", "voltages", "volts", "volume", "watt", "watts",
    "wavelength", "wavelengths", "weight", "weights",
};

// English words (and words of the model's own texts) one slip away from a word
// above, taken from a word list: they are written as meant ("forge" is no
// force, "string" no spring).
constexpr std::array<std::string_view, 274> WordsNearSpelled = {
    "absolutes", "accelerate", "ammeters", "amplitudes", "angel", "angie", "angled", "angler",
    "angles", "anglo", "ankle", "annular", "atmospheres", "attractions", "averaged", "averages",
    "batter", "batters", "buttery", "calculated", "calculates", "capacitances", "centimeter",
    "centimeters", "change", "changes", "charged", "charger", "chargers", "charles", "circuits",
    "circumferences", "collusion", "components", "constants", "conversing", "converting", "currant",
    "currants", "cyclists", "death", "decelerate", "decibels", "decree", "decrees", "depths",
    "determined", "determiner", "determines", "diameters", "diametre", "differences", "diopters",
    "dioptres", "directions", "displacements", "distanced", "diverting", "elastics", "election",
    "elections", "electrostatics", "elongations", "energise", "energises", "energizes",
    "expansions", "extensions", "farce", "farces", "fecal", "fiction", "fictional", "forbes",
    "forced", "forceps", "fores", "forge", "forges", "forte", "fortes", "fraction", "fractional",
    "fundamentals", "generators", "gradients", "harmonica", "harmonics", "horizontals", "imaged",
    "images", "impulsed", "impulses", "incidences", "inclinations", "inclined", "inclines",
    "induce", "induces", "inducted", "inductions", "indued", "inertial", "infernal", "initials",
    "inline", "intensify", "internals", "interval", "jules", "kevin", "kilogrammes", "kilowatts",
    "lament", "later", "latest", "leans", "leger", "lends", "lengthy", "lents", "leper", "levee",
    "level", "levers", "lexer", "liens", "lifer", "lifers", "liker", "liner", "liners", "lister",
    "lithe", "lither", "litter", "litters", "liver", "livers", "loiter", "loiters", "lover",
    "lunch", "magnetise", "magnifications", "magnitudes", "maximums", "meier", "meres", "meted",
    "meteor", "meteors", "metes", "metro", "metros", "meyer", "meyers", "millimeter", "millimeters",
    "minimums", "minuet", "minuets", "minuses", "minuted", "minuter", "minutest", "mirrors",
    "miter", "miters", "mitre", "mitres", "modules", "molars", "molnar", "moments", "muter",
    "mylar", "naturals", "neuron", "neutrons", "objects", "orbitals", "orbits", "oscillators",
    "parallels", "paschal", "performances", "pernod", "perpendiculars", "photon", "photons",
    "poker", "poser", "potentials", "powder", "powers", "pressured", "primacy", "projectiles",
    "pulled", "puller", "pullet", "pulleys", "radiations", "radios", "radium", "reactances",
    "reactions", "reelected", "resister", "resisters", "resonances", "resultants", "retracted",
    "retraction", "satellited", "separations", "serves", "siring", "solenoids", "sparing",
    "specifics", "spectrums", "speeds", "speedy", "speer", "spend", "spewed", "spied", "sporing",
    "sprain", "sprang", "spreed", "sprig", "sprigs", "springy", "sprint", "sprints", "sprung",
    "spying", "stain", "steed", "strains", "strait", "strengths", "stretchy", "strews", "string",
    "strings", "submerge", "submerges", "submersed", "tensions", "terminals", "thermals", "toque",
    "torqued", "torques", "transformed", "verticals", "voles", "volta", "volumes", "wafts", "waits",
    "wants", "warts", "weigh", "weighs", "weighty", "wight", "wights", "wright", "wyatt",
};

// True only if the word is present exactly, found by binary search. A word out of alphabetical
// order in either table may be missed: a correct physics word could then be changed, or a listed
// English word read as a slip.
bool listed(const auto& table, std::string_view word) {
  return std::binary_search(table.begin(), table.end(), word);
}

// One letter left out, added or changed, or two neighbours swapped.
bool one_slip(std::string_view a, std::string_view b) {
  // Makes a the shorter or equal word, so the checks below only handle a letter added to b, and
  // the size difference cannot underflow.
  if (a.size() > b.size()) std::swap(a, b);
  // A length gap of two or more is never one slip.
  if (b.size() - a.size() > 1) return false;
  // i stops at the first position where the words differ, or at the end of a.
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  // a is a prefix of b. One extra letter at the end of b is a slip, but equal words are not, so a
  // word never counts as a slip of itself.
  if (i == a.size()) return b.size() != a.size();  // one letter added at the end
  // Same length: either the single letter at i differs and everything after it matches, or the
  // letters at i and i+1 are crossed.
  if (a.size() == b.size()) {
    if (a.substr(i + 1) == b.substr(i + 1)) return true;  // changed
    // Comparing "period" and "peroid", i is 3 ('i' against 'o'). The tails "od" and "id" differ,
    // but the letters at 3 and 4 are crossed and the tail "d" matches, so this is a swap.
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);  // swapped
  }
  // Lengths differ by one: skipping b's letter at i must leave the rest equal. For "velocty"
  // against "velocity", i is 5 ('t' against 'i'), and "ty" equals "ty", so a letter was left out.
  return a.substr(i) == b.substr(i + 1);  // left out of the shorter
}

}  // namespace

// The result is a view into SpelledWords, whose string literals last for the whole program, so it
// stays valid after the word passed in is gone.
std::optional<std::string_view> meant_word(std::string_view word) {
  // Words under five letters, and any word found in either table, give nothing. A correct physics
  // word, or a listed English neighbour such as "forge", is therefore left as written.
  if (word.size() < 5 || listed(SpelledWords, word) || listed(WordsNearSpelled, word)) return std::nullopt;
  // Only words made solely of the letters a to z are compared; a digit, apostrophe, hyphen or
  // capital anywhere leaves the word as it is.
  if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return std::nullopt;
  std::vector<std::string_view> near;
  // Only candidates sharing the first letter are tried, so a slip in the first letter, including a
  // swap of the first two letters, is never read.
  for (std::string_view w : SpelledWords)
    if (w[0] == word[0] && one_slip(w, word)) near.push_back(w);
  // "verticaly" is "vertical" with a letter added or "vertically" with one
  // left out: a letter left out is the likelier slip.
  if (near.size() > 1)
    std::erase_if(near, [&](std::string_view w) { return w.size() <= word.size(); });
  // Otherwise, two words as near: which is meant is not clear.
  if (near.size() != 1) return std::nullopt;
  // Exactly one candidate is left here: either the only near word, or the single longer word that
  // survived the tie-break.
  return near[0];
}

// Rewrites word tokens in place; tokens of any other kind are skipped.
void misspelt_words(std::vector<Token>& tokens) {
  for (Token& t : tokens) {
    if (t.kind != TokenKind::word) continue;
    // The check reads the folded form. The meant word then replaces both the folded and the
    // written text, so the typed spelling is not kept on the token.
    if (const auto meant = meant_word(t.folded)) t.text = t.folded = std::string(*meant);
  }
}

}  // namespace torven::reader
