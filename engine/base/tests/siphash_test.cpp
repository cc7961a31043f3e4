/*
 * Checks siphash13 against fixed reference values, checks that a SipHasher13 fed a text in two
 * pieces finishes with the same value as siphash13 over the whole text, and checks that the key
 * changes the hash and that process_sip_key hands back one stable object.
 */
#include "engine/base/siphash.hpp"

#include <gtest/gtest.h>

#include <string>

namespace torven::base {
namespace {

// Reference values: CPython 3.11 hashes bytes with SipHash-1-3, and with
// PYTHONHASHSEED=0 its key is all zeros.
TEST(SipHash13, MatchesReferenceValuesWithZeroKey) {
  struct Case {
    std::string bytes;
    std::uint64_t hash;
  };
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back(static_cast<char>(i));
  const Case cases[] = {
      {"a", 0x407448d2b89b1813ULL},
      {"abcdefg", 0x6db12aae9070f506ULL},
      {"abcdefgh", 0x3f7b849c0b8e35eaULL},
      {"hello world, this is siphash-1-3", 0x49d6d8fdf1813d95ULL},
      {fifteen, 0xf30eb725bb91c9eaULL},
  };
  for (const Case& c : cases) EXPECT_EQ(siphash13({}, c.bytes), c.hash) << c.bytes;
}

TEST(SipHash13, PiecesHashLikeTheirConcatenation) {
  const std::string text = "hello world, this is siphash-1-3";
  // Cut runs from 0 up to and including the full size, so an empty first piece and an empty last
  // piece are both covered.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    SipHasher13 h;
    h.write(std::string_view(text).substr(0, cut));
    h.write(std::string_view(text).substr(cut));
    EXPECT_EQ(h.finish(), siphash13({}, text)) << cut;
  }
  SipHasher13 h;
  // The expected bytes 00..08 show that write_u64 feeds its eight bytes low byte first.
  h.write_u64(0x0706050403020100ULL);
  h.write_u8(8);
  EXPECT_EQ(h.finish(), siphash13({}, std::string("\0\1\2\3\4\5\6\7\x08", 9)));
}

TEST(SipHash13, KeyChangesTheHash) {
  EXPECT_NE(siphash13({1, 0}, "abc"), siphash13({}, "abc"));
  EXPECT_NE(siphash13({0, 1}, "abc"), siphash13({}, "abc"));
  const SipKey& k = process_sip_key();
  EXPECT_EQ(&k, &process_sip_key());
  EXPECT_FALSE(k.k0 == 0 && k.k1 == 0);
}

}  // namespace
}  // namespace torven::base
