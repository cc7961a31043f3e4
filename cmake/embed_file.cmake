# Writes OUTPUT, a C++ source defining torven::embedded::SYMBOL() that
# returns the exact bytes of INPUT. Run with cmake -P by torven_embed().

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT OR NOT DEFINED SYMBOL)
  message(FATAL_ERROR "embed_file.cmake needs INPUT, OUTPUT and SYMBOL")
endif()

file(SIZE "${INPUT}" size)
file(READ "${INPUT}" hex HEX)
# Two hex digits per byte; 32 bytes to a line keeps the file readable for
# compilers and diff tools alike.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include <cstddef>
#include <string_view>

namespace torven::embedded {
namespace {
alignas(16) const unsigned char bytes[] = {
${bytes}0x00};
constexpr std::size_t size = ${size};
static_assert(sizeof(bytes) == size + 1);
}  // namespace

std::string_view ${SYMBOL}() noexcept {
  return {reinterpret_cast<const char*>(bytes), size};
}
}  // namespace torven::embedded
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
