/*
 * Checks the search over the compiled-in model's index, which returns its ranked results as JSON
 * text. A table of typed queries, including misspelled and upper-case ones, must each rank its
 * expected relation or procedure first, and that key must exist in the pack. Further tests cover
 * result limits and blank queries, and threads racing on the first build of the cached index. One
 * test searches in a fresh process before anything has read the pack. Another strips the index of
 * its derived lookup tables and requires the copy to rank exactly as the original does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/index/index_cache.hpp"
#include "engine/index/rank.hpp"
#include "engine/model/pack.hpp"

namespace torven::index {
namespace {

// The keys of the results, best first.
std::vector<std::string> result_keys(std::string_view query, std::size_t limit) {
  // Parses the JSON text that search returns. If it is not an array, the failure is recorded and
  // an empty list comes back, so callers see no keys rather than stopping.
  const std::string text = search(query, limit);
  auto json = base::parse_json(text);
  EXPECT_TRUE(json && json->is_array()) << text;
  std::vector<std::string> keys;
  if (json && json->is_array())
    for (const base::Json& r : json->as_array()) keys.push_back(r.find("key")->as_string());
  return keys;
}

std::string first_key(std::string_view query) {
  const auto keys = result_keys(query, 5);
  // An empty result reads as "(nothing)", so a miss prints as a readable mismatch instead of
  // reading front() of an empty vector.
  return keys.empty() ? std::string("(nothing)") : keys.front();
}

bool pack_has(std::string_view key) {
  const model::ModelPack& pack = model::bundled_pack();
  // A key counts if it names either a relation or a procedure; find_relation serves both lists.
  return model::find_relation(pack.relations, key) != nullptr ||
         model::find_relation(pack.procedures, key) != nullptr;
}

struct QueryCase {
  const char* query;
  const char* key;
};

// Searches a user would type, over every topic of the model.
const QueryCase queries[] = {
    // Kinematics, projectiles, dynamics, friction, circular motion.
    {"kinetic energy", "kinetic_energy"},
    {"kinetc energy", "kinetic_energy"},
    {"KINETIC ENERGY", "kinetic_energy"},
    {"average speed", "average_speed"},
    {"constant velocity", "uniform_motion"},
    {"velocity under constant acceleration", "constant_acceleration_velocity"},
    {"displacement acceleration", "constant_acceleration_displacement"},
    {"free fall distance", "free_fall_distance"},
    {"speed after falling", "free_fall_speed"},
    {"motion under constant acceleration", "uniform_acceleration_state"},
    {"projectile range", "projectile_range"},
    {"time of flight", "projectile_time_of_flight"},
    {"maximum height", "projectile_max_height"},
    {"newton's second law", "newton_second_law"},
    {"newton second law", "newton_second_law"},
    {"weight", "weight"},
    {"apparent weight", "apparent_weight_lift"},
    {"weight in a lift", "apparent_weight_lift"},
    {"atwood", "atwood_machine_acceleration"},
    {"friction force", "friction_force"},
    {"banked curve", "banked_curve_angle"},
    {"centripetal force", "centripetal_force"},
    // Energy, power, momentum, rotation.
    {"gravitational potential", "gravitational_potential_energy"},
    {"spring energy", "elastic_potential_energy"},
    {"potential energy of a spring", "elastic_potential_energy"},
    {"work done", "work_done"},
    {"work at an angle", "work_done_at_angle"},
    {"work energy theorem", "net_work_kinetic_energy"},
    {"frictionless drop", "energy_conservation_speed"},
    {"momentum", "momentum"},
    {"impulse", "impulse"},
    {"torque", "torque"},
    {"moment of inertia", "moment_of_inertia"},
    {"angular momentum", "angular_momentum"},
    // Gravitation, oscillations, elasticity, fluids.
    {"escape speed", "escape_speed"},
    {"orbital speed", "orbital_speed"},
    {"kepler", "kepler_third_law"},
    {"pendulum period", "pendulum_period"},
    {"period of a mass on a spring", "mass_spring_period"},
    {"hookes law", "hookes_law"},
    {"young's modulus", "youngs_modulus"},
    {"buoyancy", "buoyant_force"},
    {"buoyant force", "buoyant_force"},
    {"pressure at depth", "hydrostatic_pressure"},
    {"bernoulli", "bernoulli_equation"},
    {"density", "density"},
    // Waves and sound.
    {"wave speed", "wave_speed"},
    {"doppler", "doppler_effect"},
    {"decibels", "sound_intensity_level"},
    {"speed of sound", "speed_of_sound_gas"},
    // Electricity and magnetism.
    {"ohm", "ohms_law"},
    {"ohm's law", "ohms_law"},
    {"resistors in parallel", "two_resistors_series_parallel"},
    {"series and parallel", "two_resistors_series_parallel"},
    {"resistivity", "resistance_from_resistivity"},
    {"electrical power", "electrical_power"},
    {"capacitance", "capacitance_definition"},
    {"capacitor energy", "capacitor_energy"},
    {"rc time constant", "rc_time_constant"},
    {"point charge field", "point_charge_field"},
    {"magnetic force", "magnetic_force_on_charge"},
    {"solenoid", "solenoid_field"},
    {"faraday", "faraday_law"},
    {"transformer", "transformer_turns_ratio"},
    {"resonant frequency", "resonant_frequency"},
    {"coulomb's law", "coulomb_law"},
    // Heat, gases, thermodynamics, optics.
    {"specific heat", "heat_temperature_change"},
    {"latent heat", "latent_heat"},
    {"thermal expansion", "linear_thermal_expansion"},
    {"ideal gas", "ideal_gas_law"},
    {"boyle's law", "boyles_law"},
    {"first law of thermodynamics", "first_law_thermodynamics"},
    {"carnot efficiency", "carnot_efficiency"},
    {"snell's law", "snell_law"},
    {"critical angle", "critical_angle"},
    {"thin lens", "thin_lens_equation"},
};


TEST(BundledSearch, CommonSearchesFindTheirCapabilityFirst) {
  for (const QueryCase& c : queries) {
    // Asserting the key first stops on a table entry the pack lacks, so a stale entry fails as
    // such rather than as a ranking miss.
    ASSERT_TRUE(pack_has(c.key)) << c.key;
    EXPECT_EQ(first_key(c.query), c.key) << c.query;
  }
}

TEST(BundledSearch, WarmUpSearchAndLimits) {
  // A limit of 1 caps the results at one. A limit of 0 and a blank or all-space query give the
  // empty array text. Even a one-letter query stays within its limit.
  EXPECT_EQ(result_keys("energy", 1).size(), 1u);
  EXPECT_EQ(search("energy", 0), "[]");
  EXPECT_EQ(search("", 60), "[]");
  EXPECT_EQ(search("   ", 60), "[]");
  EXPECT_LE(result_keys("e", 60).size(), 60u);
}

TEST(BundledSearch, ThreadsSearchingWhileTheIndexIsFirstBuiltAgree) {
  // The cache is cleared once so the serial expectations are built, then cleared again so the
  // threads below all meet an unbuilt index and may build it at the same time.
  clear_index_cache();
  const char* const typed[] = {"kinetic energy", "kinetc energy", "work", "resistors"};
  std::vector<std::string> expected;
  for (const char* q : typed) expected.push_back(search(q, 60));
  clear_index_cache();

  std::vector<std::vector<std::string>> found(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i)
    threads.emplace_back([&, i] {
      for (const char* q : typed) found[i].push_back(search(q, 60));
    });
  for (auto& t : threads) t.join();
  for (const auto& f : found) EXPECT_EQ(f, expected);
  // After the overlapping first builds, everyone is served one cached index.
  EXPECT_EQ(shared_index().get(), shared_index().get());
}

TEST(BundledSearch, DocumentedQuestionsOfTheModel) {
  // The documented questions that read are kept, none beyond the pack's.
  const auto index = shared_index();
  EXPECT_GT(index->documented.size(), 0u);
  EXPECT_LE(index->documented.size(), model::bundled_pack().forms.size());
}

// The index of the compiled-in model may be asked for before anything else
// has touched the pack: it reads the pack itself. Runs in a fresh process so
// no earlier test has read the pack.
void search_first_thing() {
  // Each exit code names the step that failed: 2 if the pack was already read, 3 if the index does
  // not hold one entry per relation and procedure, 4 if building it did not read the pack exactly
  // once, and 5 if the search misses the quoted key; 0 means all held.
  if (model::bundled_pack_cell().readings() != 0) std::exit(2);
  if (shared_index()->entries.size() != model::bundled_pack().relations.size() +
                                            model::bundled_pack().procedures.size())
    std::exit(3);
  if (model::bundled_pack_cell().readings() != 1) std::exit(4);
  std::exit(search("kinetic energy", 1).find("\"kinetic_energy\"") == std::string::npos ? 5 : 0);
}

// The tables build_index derives for speed (postings, word shapes) must rank
// exactly as the long way over every field and every vocabulary word does.
TEST(BundledSearch, DerivedTablesRankAsTheLongWay) {
  const QuestionIndex& built = *shared_index();
  // The index must have been built with its derived tables, or the comparison below would compare
  // the long way with itself.
  ASSERT_TRUE(built.derived_tables);
  // plain is a copy marked as having no derived tables, with its postings and word shapes emptied,
  // so ranking it takes the long way.
  QuestionIndex plain = built;
  plain.derived_tables = false;
  plain.postings.clear();
  plain.vocabulary_shapes.clear();
  // Each word carries the flag passed as the prefix argument of fuzzy_candidates. Misspellings,
  // short fragments, a word found nowhere and a non-ASCII word are mixed in.
  const std::vector<std::pair<std::string, bool>> words = {
      {"energy", false}, {"kinetic", true},  {"pendulm", false}, {"perod", false},
      {"velocty", false}, {"momentm", true}, {"sprng", false},  {"gravitational", false},
      {"ke", true},       {"xyzzyq", false}, {"frequncy", false}, {"\u03c9mega", false},
      {"en", true},       {"torq", false},   {"accelaration", false}, {"heat", false}};
  std::vector<std::vector<WordCandidate>> query;
  for (const auto& [word, prefix] : words) {
    // The overload over the built index and the overload over the bare vocabulary must give the
    // same candidates in the same order, with equal weights.
    const auto fast = fuzzy_candidates(built, word, prefix);
    const auto slow = fuzzy_candidates(built.vocabulary, word, prefix);
    ASSERT_EQ(fast.size(), slow.size()) << word;
    for (std::size_t i = 0; i < fast.size(); ++i) {
      EXPECT_EQ(fast[i].word, slow[i].word) << word;
      EXPECT_EQ(fast[i].weight, slow[i].weight) << word;
    }
    query.push_back(fast);
    // Every query of one, two and three words so far.
    for (std::size_t from = query.size() > 3 ? query.size() - 3 : 0; from < query.size(); ++from) {
      const std::vector<std::vector<WordCandidate>> part(query.begin() + static_cast<std::ptrdiff_t>(from), query.end());
      // Entries and scores are compared position by position, so a tie broken differently by the
      // two paths also fails.
      const auto a = rank_entries(built, part);
      const auto b = rank_entries(plain, part);
      ASSERT_EQ(a.size(), b.size()) << word;
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].entry, b[i].entry) << word;
        EXPECT_EQ(a[i].score, b[i].score) << word;
      }
    }
  }
}

TEST(BundledSearchDeathTest, WorksWithoutThePackReadBefore) {
  // The threadsafe style runs the child by re-executing the test binary, so search_first_thing
  // starts in a process where no other test has read the pack.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(search_first_thing(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace torven::index
