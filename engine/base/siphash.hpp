#pragma once
// SipHash-1-3 over a byte stream: a keyed 64-bit hash for fingerprints and for
// hash maps whose layout must not be predictable from their keys.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace torven::base {

struct SipKey {
  std::uint64_t k0 = 0;
  std::uint64_t k1 = 0;
};

// A key drawn from the system's random source on first use, the same for the
// rest of the process.
const SipKey& process_sip_key();

// Incremental SipHash-1-3 (one compression round per block, three
// finalisation rounds). Bytes may be written in any pieces; the result
// depends only on the concatenated bytes and the key.
class SipHasher13 {
 public:
  explicit SipHasher13(SipKey key = {});

  void write(std::string_view bytes);
  void write_u8(std::uint8_t byte);
  // The value as 8 little-endian bytes.
  void write_u64(std::uint64_t value);

  // The hash of everything written so far; the hasher may not be used after.
  std::uint64_t finish();

 private:
  void compress(std::uint64_t block);

  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t tail_ = 0;   // pending bytes, little-endian
  std::size_t ntail_ = 0;    // how many bytes tail_ holds (0 to 7)
  std::uint64_t length_ = 0; // total bytes written
};

// One-shot hash of a byte string.
std::uint64_t siphash13(SipKey key, std::string_view bytes);

}  // namespace torven::base
