/*
 * Implements the keyed SipHash-1-3 hasher and a random key for each process. Bytes reach compress
 * one 64-bit little-endian block at a time, either gathered in tail_ by write_u8 or read straight
 * from the input by write, and each block gets one sip_round. finish folds in the leftover bytes
 * and the length, then runs three more rounds. The hasher takes a single finish call, because
 * finish changes the state.
 */
#include "engine/base/siphash.hpp"

#include <random>

namespace torven::base {
namespace {

// b must be 1 to 63, or one of the shifts is undefined; every call here passes 13, 16, 17, 21 or
// 32.
inline std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1;
  v1 = rotl(v1, 13);
  v1 ^= v0;
  v0 = rotl(v0, 32);
  v2 += v3;
  v3 = rotl(v3, 16);
  v3 ^= v2;
  v0 += v3;
  v3 = rotl(v3, 21);
  v3 ^= v0;
  v2 += v1;
  v1 = rotl(v1, 17);
  v1 ^= v2;
  v2 = rotl(v2, 32);
}

}  // namespace

// The static local is set up only once, even when the first calls come from several threads, so
// every later call returns the same key.
const SipKey& process_sip_key() {
  static const SipKey key = [] {
    std::random_device rd;
    auto word = [&] { return (static_cast<std::uint64_t>(rd()) << 32) ^ static_cast<std::uint64_t>(rd()); };
    SipKey k;
    k.k0 = word();
    k.k1 = word();
    return k;
  }();
  return key;
}

SipHasher13::SipHasher13(SipKey key)
    : v0_(0x736f6d6570736575ULL ^ key.k0),
      v1_(0x646f72616e646f6dULL ^ key.k1),
      v2_(0x6c7967656e657261ULL ^ key.k0),
      v3_(0x7465646279746573ULL ^ key.k1) {}

void SipHasher13::compress(std::uint64_t block) {
  v3_ ^= block;
  sip_round(v0_, v1_, v2_, v3_);
  v0_ ^= block;
}

void SipHasher13::write_u8(std::uint8_t byte) {
  // Bytes pack little-endian: after 0x01 then 0x02, tail_ is 0x0201 and ntail_ is 2.
  tail_ |= static_cast<std::uint64_t>(byte) << (8 * ntail_);
  ++length_;
  if (++ntail_ == 8) {
    compress(tail_);
    tail_ = 0;
    ntail_ = 0;
  }
}

void SipHasher13::write(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  // Fill a partial block byte by byte, then take whole blocks directly.
  while (i < n && ntail_ != 0) write_u8(static_cast<std::uint8_t>(bytes[i++]));
  // Blocks are built in the same byte order as write_u8, so splitting the input differently gives
  // the same hash; the cast through unsigned char stops sign extension of high bytes.
  for (; i + 8 <= n; i += 8) {
    std::uint64_t block = 0;
    for (int b = 0; b < 8; ++b)
      block |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
    compress(block);
    length_ += 8;
  }
  while (i < n) write_u8(static_cast<std::uint8_t>(bytes[i++]));
}

void SipHasher13::write_u64(std::uint64_t value) {
  for (int b = 0; b < 8; ++b) write_u8(static_cast<std::uint8_t>(value >> (8 * b)));
}

std::uint64_t SipHasher13::finish() {
  // The top byte holds the length mod 256: after 11 bytes, tail_ holds the last 3 bytes and the
  // top byte is 0x0b.
  const std::uint64_t last = tail_ | ((length_ & 0xff) << 56);
  compress(last);
  v2_ ^= 0xff;
  for (int r = 0; r < 3; ++r) sip_round(v0_, v1_, v2_, v3_);
  return v0_ ^ v1_ ^ v2_ ^ v3_;
}

std::uint64_t siphash13(SipKey key, std::string_view bytes) {
  SipHasher13 h(key);
  h.write(bytes);
  return h.finish();
}

}  // namespace torven::base
