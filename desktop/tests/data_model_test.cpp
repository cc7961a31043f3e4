// The compiled-in catalogue and display data: what the window reads of the
// model, and that the two documents and the model pack agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/data.hpp"
#include "engine/base/decimal.hpp"

namespace torven::desktop {
namespace {

using base::Json;

// If the record is missing this flags a failure and returns a static empty record, so the callers'
// checks fail instead of dereferencing null.
const ModelData& display() {
  const ModelData* d = model_data("classical_physics");
  EXPECT_NE(d, nullptr);
  static const ModelData empty;
  return d ? *d : empty;
}

// The catalogue must hold exactly one entry; an empty list yields a static default so the later
// checks still run.
const IndexModel& entry() {
  const auto& list = catalogue_index();
  EXPECT_EQ(list.size(), 1u);
  static const IndexModel none;
  return list.empty() ? none : list.front();
}

// The display document as a plain JSON tree, for what the records skip.
const Json& display_tree() {
  // Parsed once on first use and kept for the rest of the run, for the members that the typed
  // records do not hold, such as the topics.
  static const Json tree = *base::parse_json(model_registry()[0].display_json);
  return tree;
}

// Reads the file in binary mode so the comparison with the compiled-in text is byte for byte, line
// endings included. A missing file reads as empty, and the equality then fails.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BundledData, RegistryEntryHoldsTheGeneratedDocumentAndThePack) {
  const BundledModel& m = model_registry()[0];
  EXPECT_EQ(m.id, "classical_physics");
  // The registry's pack accessor must give the very object that bundled_pack returns, not a copy.
  EXPECT_EQ(&m.pack(), &model::bundled_pack());
  // When the environment variable is set it takes precedence over the compiled-in
  // TORVEN_SOURCE_DIR.
  const char* src = std::getenv("TORVEN_SOURCE_DIR");
  const std::string dir = src ? src : TORVEN_SOURCE_DIR;
  EXPECT_EQ(m.display_json,
            read_file(dir + "/classical-physics/data/classical_physics.display.json"));
}

TEST(BundledData, CatalogueKeepsOneEntry) {
  const IndexModel& m = entry();
  EXPECT_EQ(m.id, "classical_physics");
  EXPECT_EQ(m.display, "Classical Physics");
  EXPECT_EQ(m.field, "Physical Sciences");
  EXPECT_EQ(m.summary,
            "kinematics, dynamics, energy, momentum, rotation, gravitation, oscillations, waves "
            "and sound, optics, "
            "thermodynamics, electricity and magnetism");
  EXPECT_EQ(m.version, "1.0.3");
  // The topics are sorted by name, so the first and last are fixed by sorting alone.
  ASSERT_EQ(m.topics.size(), 26u);
  EXPECT_EQ(m.topics.front().name, "AC circuits");
  EXPECT_EQ(m.topics.back().name, "Waves");
  EXPECT_TRUE(
      std::is_sorted(m.topics.begin(), m.topics.end(),
                     [](const IndexTopic& a, const IndexTopic& b) { return a.name < b.name; }));
  // Each capability id may appear in only one topic. The counts 132 formulas plus 2 procedures
  // give the 134 keys that the worked-example test walks.
  std::size_t triples = 0, formulas = 0, procedures = 0;
  std::set<std::string> ids;
  for (const IndexTopic& t : m.topics) {
    EXPECT_FALSE(t.caps.empty()) << t.name;
    EXPECT_TRUE(
        std::is_sorted(t.caps.begin(), t.caps.end(),
                       [](const CapTriple& a, const CapTriple& b) { return a.title < b.title; }))
        << t.name;
    for (const CapTriple& c : t.caps) {
      ++triples;
      formulas += c.kind == "formula";
      procedures += c.kind == "procedure";
      EXPECT_TRUE(ids.insert(c.id).second) << c.id << " is in two topics";
    }
  }
  EXPECT_EQ(triples, 134u);
  EXPECT_EQ(formulas, 132u);
  EXPECT_EQ(procedures, 2u);
  // Both calls give the same address, so the index is built once and kept.
  EXPECT_EQ(&catalogue_index(), &catalogue_index());
}

TEST(BundledData, DisplayDataReads) {
  // A defect would leave the record empty without a word: read it again here
  // to see the error.
  const auto direct = read_model_data(model_registry()[0].display_json);
  ASSERT_TRUE(direct.has_value()) << direct.error();

  const ModelData& d = display();
  EXPECT_EQ(d.id, "classical_physics");
  EXPECT_EQ(d.dist, "classical-physics-torven");
  EXPECT_EQ(d.display, "Classical Physics");
  EXPECT_EQ(d.version, "1.0.3");
  EXPECT_EQ(d.caps.size(), 134u);
  const Json* explain = display_tree().find("explain");
  ASSERT_NE(explain, nullptr);
  // Every member of the document's "explain" object becomes a record, and each explained id must
  // also be a capability.
  EXPECT_EQ(d.explain.size(), explain->as_object().size());
  for (const auto& [id, e] : d.explain)
    EXPECT_NE(d.find_cap(id), nullptr) << id << " explained but absent";
}

TEST(BundledData, CapacitorEnergy) {
  const CapData* c = display().find_cap("capacitor_energy");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "Energy stored in a capacitor");
  EXPECT_EQ(c->kind, "formula");
  ASSERT_EQ(c->eq.size(), 3u);
  // Only the "2" carries style 1; joined, the three pieces read Ecap = (C V 2 )/2.
  EXPECT_EQ(c->eq[0].text, "Ecap = (C V");
  EXPECT_EQ(c->eq[0].style, 0);
  EXPECT_EQ(c->eq[1].text, "2");
  EXPECT_EQ(c->eq[1].style, 1);
  EXPECT_EQ(c->eq[2].text, ")/2");
  EXPECT_EQ(c->eq[2].style, 0);
  ASSERT_EQ(c->outputs.size(), 1u);
  EXPECT_EQ(c->outputs[0].symbol, "Ecap");
  EXPECT_EQ(c->outputs[0].meaning, "energy stored");
  EXPECT_EQ(c->outputs[0].unit, "J");
  EXPECT_EQ(c->question,
            "A 100 uF capacitor is charged to 20 V. What is the energy stored in the capacitor?");
  EXPECT_EQ(c->target, std::optional<std::string>("Ecap"));
  ASSERT_EQ(c->example.size(), 2u);
  // 0.0001 F is the 100 uF that the question names, written in base units as a decimal string.
  EXPECT_EQ(c->example.at("C").value, "0.0001");
  EXPECT_EQ(c->example.at("C").unit, "F");
  EXPECT_EQ(c->example.at("V").value, "20");
  EXPECT_EQ(c->example.at("V").unit, "V");
  ASSERT_EQ(c->conditions.size(), 1u);
  EXPECT_EQ(c->conditions[0], Json("an ideal capacitor"));
  EXPECT_TRUE(c->math);
  const Explain* e = display().find_explain("capacitor_energy");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->short_,
            std::optional<std::string>("The energy stored in the capacitor is {val:Ecap}."));
}

// The check runs in both directions: each catalogue id must have display data with the same title
// and kind, and each display capability must be listed in some topic.
TEST(BundledData, CatalogueAndDisplayDataAgree) {
  const ModelData& d = display();
  const IndexModel& m = entry();
  std::set<std::string> listed;
  for (const IndexTopic& t : m.topics) {
    for (const CapTriple& c : t.caps) {
      listed.insert(c.id);
      const CapData* cap = d.find_cap(c.id);
      if (!cap) {
        ADD_FAILURE() << c.id << " has no display data";
        continue;
      }
      EXPECT_EQ(cap->name, c.title) << c.id;
      EXPECT_EQ(cap->kind, c.kind) << c.id;
    }
  }
  for (const auto& [id, cap] : d.caps)
    EXPECT_TRUE(listed.count(id)) << id << " is in no catalogue topic";

  // The display document's own topic list (which the records skip) names the
  // same topics with the same capabilities.
  const Json* topics = display_tree().find("topics");
  ASSERT_NE(topics, nullptr);
  // Topics must match index for index. Their capabilities are compared as sets, because the
  // catalogue orders them by title.
  ASSERT_EQ(topics->as_array().size(), m.topics.size());
  for (std::size_t i = 0; i < m.topics.size(); ++i) {
    const Json& t = topics->as_array()[i];
    EXPECT_EQ(*t.find("name"), Json(m.topics[i].name));
    std::set<std::string> a, b;
    for (const Json& id : t.find("caps")->as_array()) a.insert(id.as_string());
    for (const CapTriple& c : m.topics[i].caps) b.insert(c.id);
    EXPECT_EQ(a, b) << m.topics[i].name;
  }
}

// A capability is a formula exactly when it is among the pack's relations. The size check below
// also rules out pack entries that have no display data.
TEST(BundledData, EveryCapabilityIsInTheModelPack) {
  const model::ModelPack& pack = model::bundled_pack();
  for (const auto& [id, cap] : display().caps) {
    const bool relation = model::find_relation(pack.relations, id) != nullptr;
    const bool procedure = model::find_relation(pack.procedures, id) != nullptr;
    EXPECT_TRUE(relation || procedure) << id << " is not in the model pack";
    EXPECT_EQ(cap.kind, relation ? "formula" : "procedure") << id;
  }
  EXPECT_EQ(pack.relations.size() + pack.procedures.size(), display().caps.size());
}

// What the pages rely on: equation pieces to show, worked examples that
// prefill number fields, and a target a formula has.
TEST(BundledData, CapabilitiesAreComplete) {
  const model::ModelPack& pack = model::bundled_pack();
  for (const auto& [id, c] : display().caps) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(c.name.empty());
    EXPECT_FALSE(c.eq.empty());
    // Styles 0 to 2 are the ones the pages show as styled; larger values are read but shown as
    // plain text.
    for (const EqPiece& p : c.eq) EXPECT_LE(p.style, 2);
    EXPECT_TRUE(c.math);
    // cond_math may be shorter than conditions, and later conditions then have no math tree.
    EXPECT_LE(c.cond_math.size(), c.conditions.size());
    for (const Json& cond : c.conditions) EXPECT_TRUE(cond.is_string());
    EXPECT_FALSE(c.example.empty());
    for (const auto& [symbol, v] : c.example)
      EXPECT_TRUE(base::parse_decimal(v.value).has_value()) << symbol << " = " << v.value;
    // A formula needs a target that names one of its relation's symbols, and every example symbol
    // must also be one of them.
    if (const model::Relation* r = model::find_relation(pack.relations, id)) {
      ASSERT_TRUE(c.target);
      const bool known = std::any_of(r->symbols.begin(), r->symbols.end(),
                                     [&](const auto& s) { return s.name == *c.target; });
      EXPECT_TRUE(known) << "target " << *c.target;
      for (const auto& [symbol, v] : c.example) {
        const bool has = std::any_of(r->symbols.begin(), r->symbols.end(),
                                     [&](const auto& s) { return s.name == symbol; });
        EXPECT_TRUE(has) << "example symbol " << symbol;
      }
    } else {
      // Procedures have no target; their values come from their outputs.
      EXPECT_FALSE(c.target);
    }
  }
}

}  // namespace
}  // namespace torven::desktop
