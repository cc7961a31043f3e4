/*
 * Tests the process-wide cache of question indexes. shared_index builds the index for a pack on
 * the first request and returns the same shared pointer on later ones. Packs are told apart by
 * address, and a change to a pack's fingerprint at the same address builds a new index. At most
 * max_cached_indexes are held. An evicted index lives on while callers still own it, and the
 * fixture clears the cache around every test.
 */
#include "engine/index/index_cache.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace torven::index {
namespace {

// Has one relation and one procedure with a template and a single default input, so every change
// in ChangesThatMakeANewIndex has a field to alter.
model::ModelPack small_pack(const std::string& key) {
  model::ModelPack pack;
  pack.model = "test";
  pack.version = "1";
  model::Relation r;
  r.key = key;
  r.name = "Motion of " + key;
  pack.relations = {r};
  model::Procedure p;
  p.key = "proc";
  p.name = "Procedure";
  p.templates = {"t"};
  p.inputs.resize(1);
  pack.procedures = {p};
  return pack;
}

class IndexCache : public ::testing::Test {
 protected:
  // Clearing before and after each test keeps cached_index_count from carrying entries over
  // between tests.
  void SetUp() override { clear_index_cache(); }
  void TearDown() override { clear_index_cache(); }
};

TEST_F(IndexCache, SecondCallServesTheSameIndex) {
  const model::ModelPack pack = small_pack("first");
  const auto a = shared_index(pack);
  const auto b = shared_index(pack);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(cached_index_count(), 1u);
  EXPECT_EQ(a->entries.at(0).key, "first");
}

TEST_F(IndexCache, PacksAreToldApartByAddress) {
  const model::ModelPack one = small_pack("same");
  const model::ModelPack two = small_pack("same");
  EXPECT_NE(shared_index(one).get(), shared_index(two).get());
  EXPECT_EQ(cached_index_count(), 2u);
}

TEST_F(IndexCache, SixtyFifthIndexEvictsTheFirst) {
  std::vector<std::unique_ptr<model::ModelPack>> packs;
  // The loop builds one more pack than the cache holds, and the last one forces an eviction.
  for (std::size_t i = 0; i <= max_cached_indexes; ++i)
    packs.push_back(std::make_unique<model::ModelPack>(small_pack("key" + std::to_string(i))));

  std::vector<std::shared_ptr<const QuestionIndex>> first_built;
  for (std::size_t i = 0; i < max_cached_indexes; ++i) first_built.push_back(shared_index(*packs[i]));
  EXPECT_EQ(cached_index_count(), max_cached_indexes);

  const auto newest = shared_index(*packs[max_cached_indexes]);
  EXPECT_EQ(cached_index_count(), max_cached_indexes);

  // The second is still cached; the first was dropped but its holders keep it.
  EXPECT_EQ(shared_index(*packs[1]).get(), first_built[1].get());
  const std::weak_ptr<const QuestionIndex> evicted = first_built[0];
  // The cache no longer holds index 0, so first_built is its only owner.
  EXPECT_EQ(evicted.use_count(), 1);
  EXPECT_EQ(first_built[0]->entries.at(0).key, "key0");
  EXPECT_EQ(first_built[0]->idf.size(), first_built[1]->idf.size());

  // Asking again builds a new one (and that evicts the second).
  const auto rebuilt = shared_index(*packs[0]);
  EXPECT_NE(rebuilt.get(), first_built[0].get());
  EXPECT_EQ(rebuilt->entries.at(0).key, "key0");
  first_built[0].reset();
  EXPECT_TRUE(evicted.expired());
}

TEST_F(IndexCache, ChangesThatMakeANewIndex) {
  // Each change alters a single fingerprinted field of the pack while it stays at the same
  // address.
  const std::vector<std::function<void(model::ModelPack&)>> changes = {
      [](model::ModelPack& p) { p.model = "other"; },
      [](model::ModelPack& p) { p.version = "2"; },
      [](model::ModelPack& p) { p.forms.emplace_back(); },
      [](model::ModelPack& p) { p.relations[0].key = "renamed"; },
      [](model::ModelPack& p) { p.procedures[0].key = "renamed"; },
      [](model::ModelPack& p) { p.procedures[0].name = "Renamed"; },
      [](model::ModelPack& p) { p.procedures[0].templates.emplace_back("u"); },
      [](model::ModelPack& p) { p.procedures[0].inputs.emplace_back(); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    model::ModelPack pack = small_pack("base");
    const std::uint64_t before = pack_fingerprint(pack);
    const auto old_index = shared_index(pack);
    changes[i](pack);
    EXPECT_NE(pack_fingerprint(pack), before) << i;
    EXPECT_NE(shared_index(pack).get(), old_index.get()) << i;
    clear_index_cache();
  }
}

TEST_F(IndexCache, TextBoundariesCountInTheFingerprint) {
  model::ModelPack a = small_pack("x");
  model::ModelPack b = a;
  // The strings "ab"+"c" and "a"+"bc" join to the same characters, so the fingerprint has to keep
  // the two fields apart.
  a.model = "ab";
  a.version = "c";
  b.model = "a";
  b.version = "bc";
  EXPECT_NE(pack_fingerprint(a), pack_fingerprint(b));
  // A relation's name is not part of it.
  model::ModelPack c = small_pack("x");
  c.relations[0].name = "Something else";
  EXPECT_EQ(pack_fingerprint(c), pack_fingerprint(small_pack("x")));
}

}  // namespace
}  // namespace torven::index
