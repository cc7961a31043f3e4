/*
 * Checks the compiled-in classical physics pack. The pack is read once and shared, even when two
 * threads ask for it at the same time. The one-pass reader must dump exactly as the JSON tree
 * reader does, and the embedded text must equal the data file in the source tree. Counts and first
 * entries are pinned, every kind's unit must be its own dimension in SI, and every symbol's kind
 * must exist. Each relation's residual must also vanish at the worked example kept in the display
 * data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/decimal.hpp"
#include "engine/base/json.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/tests/pack_dump.hpp"
#include "engine/model/units.hpp"

namespace torven::model {
namespace {

std::string read_source_file(const std::string& relative) {
  // Paths are taken relative to TORVEN_SOURCE_DIR. A file that cannot be opened is recorded as a
  // failure and reads as an empty string.
  std::ifstream in(std::string(TORVEN_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << relative;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

base::Json parse_or_fail(std::string_view text) {
  auto doc = base::parse_json(text);
  EXPECT_TRUE(doc.has_value()) << (doc ? "" : doc.error());
  // On a parse error the error text is reported and an empty Json is returned, so the caller goes
  // on with an empty document rather than stopping.
  return doc ? std::move(*doc) : base::Json();
}

TEST(BundledPack, TwoThreadsShareOneReading) {
  const ModelPack* seen[2] = {nullptr, nullptr};
  std::thread a([&] { seen[0] = &bundled_pack(); });
  std::thread b([&] { seen[1] = &bundled_pack(); });
  a.join();
  b.join();
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  // Calling pack_init after both threads have read the pack must hand back the same pack and leave
  // the reading count at one.
  pack_init();
  EXPECT_EQ(&bundled_pack(), seen[0]);
  EXPECT_EQ(bundled_pack_cell().readings(), 1u);
}

// The compiled-in pack is read in one pass over its tokens, never through
// the JSON tree, and that gives the tree reader's pack exactly.
TEST(BundledPack, ReadsInOnePassAsTheTreeReaderReadsIt) {
  const std::string_view document = embedded::classical_physics_pack();
  std::optional<ModelPack> fast = read_pack_in_one_pass(document);
  ASSERT_TRUE(fast.has_value());
  auto reference = read_pack_reference(document);
  ASSERT_TRUE(reference.has_value()) << reference.error();
  const std::string want = testing::PackDump::of(*reference);
  const std::string got = testing::PackDump::of(*fast);
  // The reference dump must be at least half the document's size, so two empty or near-empty dumps
  // cannot pass merely by being equal.
  EXPECT_GT(want.size(), document.size() / 2);
  // std::mismatch gives the offset of the first differing byte, which is printed instead of both
  // long dumps.
  EXPECT_TRUE(got == want) << "first difference at byte "
                           << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
}

TEST(BundledPack, EmbedsTheGeneratedDocumentByteForByte) {
  const std::string file = read_source_file("classical-physics/data/classical_physics.pack.json");
  const std::string_view embedded = embedded::classical_physics_pack();
  EXPECT_EQ(embedded.size(), file.size());
  EXPECT_TRUE(embedded == file);
  // The storage ends in a NUL that is not part of the document.
  EXPECT_EQ(embedded.data()[embedded.size()], '\0');
}

TEST(BundledPack, Contents) {
  const ModelPack& pack = bundled_pack();
  const base::Json doc = parse_or_fail(embedded::classical_physics_pack());
  EXPECT_EQ(pack.model, "classical_physics");
  EXPECT_EQ(pack.distribution, "classical-physics-torven");
  EXPECT_EQ(pack.version, "1.0.3");
  EXPECT_EQ(pack.kinds.size(), 54u);
  // The relation count is checked against the document and against a fixed count, so the reader
  // cannot drop relations the document holds.
  EXPECT_EQ(pack.relations.size(), doc.find("relations")->as_array().size());
  // The complete model: 132 formulas beside the two procedures.
  EXPECT_EQ(pack.relations.size(), 132u);
  EXPECT_EQ(pack.labels.size(), doc.find("labels")->as_object().size());
  EXPECT_EQ(pack.forms.size(), doc.find("forms")->as_array().size());
  EXPECT_TRUE(pack.terms.is_object());
  EXPECT_FALSE(pack.native_handler);

  ASSERT_FALSE(pack.relations.empty());
  const Relation& first = pack.relations.front();
  EXPECT_EQ(first.key, "uniform_motion");
  ASSERT_EQ(first.symbols.size(), 3u);
  EXPECT_EQ(first.symbols[0].name, "d");
  EXPECT_EQ(first.symbols[1].name, "v");
  EXPECT_EQ(first.symbols[2].name, "t");
  // find_relation returns a pointer into pack.relations, so the lookup must yield that very first
  // element.
  EXPECT_EQ(find_relation(pack.relations, "uniform_motion"), &first);

  ASSERT_EQ(pack.procedures.size(), 2u);
  for (const char* key : {"two_resistors_series_parallel", "uniform_acceleration_state"}) {
    const Procedure* p = find_relation(pack.procedures, key);
    ASSERT_NE(p, nullptr) << key;
    // Both procedures are defined by the pack rather than natively, and every input they take is a
    // number.
    EXPECT_FALSE(p->native) << key;
    for (const ProcedureInput& in : p->inputs) EXPECT_EQ(in.type, "number") << key << " " << in.symbol;
  }
}

TEST(BundledPack, EveryKindUnitParsesToItsDimension) {
  for (const auto& [name, kind] : bundled_pack().kinds) {
    auto unit = parse_unit(kind.unit);
    ASSERT_TRUE(unit.has_value()) << name << ": " << kind.unit << ": " << unit.error();
    EXPECT_EQ(unit->dims, kind.dim) << name << ": " << kind.unit;
    // A kind's unit must be coherent SI, with a factor of 1 within 1e-12 and no offset, so values
    // in that unit need no conversion.
    EXPECT_NEAR(unit->factor, 1.0, 1e-12) << name << ": " << kind.unit;
    EXPECT_EQ(unit->offset, 0.0) << name << ": " << kind.unit;
  }
}

TEST(BundledPack, EverySymbolHasAKnownKind) {
  const ModelPack& pack = bundled_pack();
  for (const Relation& r : pack.relations) {
    for (const SymbolSpec& s : r.symbols) {
      EXPECT_TRUE(pack.kinds.contains(s.kind)) << r.key << "." << s.name << ": " << s.kind;
    }
  }
}

// A value written in a unit, in SI (a difference of temperatures has no offset).
double to_si(const ModelPack& pack, const SymbolSpec& symbol, double value, const std::string& unit_text,
             const std::string& where) {
  // An empty unit is parsed as "1". The value becomes value * factor + offset, with the offset
  // left out for kinds marked difference. For example, 20 in a unit of factor f and offset o gives
  // 20f + o, or 20f for a difference. A unit that fails to parse records a failure and returns
  // NaN.
  auto unit = parse_unit(unit_text.empty() ? "1" : unit_text);
  EXPECT_TRUE(unit.has_value()) << where << ": unit " << unit_text;
  if (!unit) return NAN;
  const QuantityKind& kind = pack.kinds.at(symbol.kind);
  EXPECT_EQ(unit->dims, kind.dim) << where << ": unit " << unit_text << " for kind " << kind.name;
  return value * unit->factor + (kind.difference ? 0.0 : unit->offset);
}

// Every relation holds at its worked example: the given values (in their
// everyday units) and defaults, with the asked quantity from each of its
// solved forms, make the residual vanish.
TEST(BundledPack, ResidualsVanishAtTheWorkedExamples) {
  const ModelPack& pack = bundled_pack();
  const base::Json display =
      parse_or_fail(read_source_file("classical-physics/data/classical_physics.display.json"));
  const base::Json* caps = display.find("caps");
  ASSERT_NE(caps, nullptr);

  int checked = 0;
  for (const Relation& r : pack.relations) {
    const base::Json* cap = caps->find(r.key);
    ASSERT_NE(cap, nullptr) << r.key << " has no display data";
    const base::Json* target = cap->find("target");
    ASSERT_TRUE(target && target->is_string()) << r.key;
    const base::Json* example = cap->find("example");
    ASSERT_TRUE(example && example->is_object()) << r.key;

    KnownValues known;
    for (const SymbolSpec& s : r.symbols) {
      // The target is left unknown. Every other symbol takes its example value, given as a pair of
      // number text and unit text, or else its default.
      if (s.name == target->as_string()) continue;
      const std::string where = r.key + "." + s.name;
      if (const base::Json* given = example->find(s.name)) {
        const base::JsonArray& pair = given->as_array();
        std::optional<double> value = base::parse_decimal(pair.at(0).as_string());
        ASSERT_TRUE(value) << where;
        known[s.name] = to_si(pack, s, *value, pair.at(1).as_string(), where);
      } else if (s.default_) {
        known[s.name] = to_si(pack, s, s.default_->value, s.default_->unit, where);
      } else {
        ADD_FAILURE() << where << " has neither an example value nor a default";
      }
    }

    auto forms = r.forms.find(target->as_string());
    ASSERT_NE(forms, r.forms.end()) << r.key << " has no form for " << target->as_string();
    int real_roots = 0;
    for (const SolvedForm& form : forms->second) {
      auto value = eval_complex(form.form, known);
      // Forms that give no finite real value here, such as a root branch that turns complex, are
      // skipped; at least one form must give such a value.
      if (!value || !value->is_real() || !std::isfinite(value->re)) continue;
      ++real_roots;
      KnownValues all = known;
      all[target->as_string()] = value->re;
      // sum adds the real parts of the residual terms and size adds their magnitudes, so the
      // tolerance scales with the terms. For example, terms 5 and -5.0000000001 sum to -1e-10
      // against a bound of about 1e-8, and pass.
      double sum = 0.0, size = 0.0;
      for (const Expr& term : r.residual_terms) {
        auto t = eval_complex(term, all);
        ASSERT_TRUE(t.has_value()) << r.key << ": " << t.error();
        sum += t->re;
        size += complex_abs(*t);
      }
      EXPECT_LE(std::fabs(sum), 1e-9 * size) << r.key << " at " << target->as_string() << " = " << value->re;
    }
    EXPECT_GT(real_roots, 0) << r.key << ": no solved form gives a real value at the worked example";
    ++checked;
  }
  // The count confirms the loop reached every relation.
  EXPECT_EQ(checked, static_cast<int>(pack.relations.size()));
}

}  // namespace
}  // namespace torven::model
