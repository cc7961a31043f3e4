/*
 * Handles UTF-8 by hand, with next_char as the single decoder that decoding, validation, counting,
 * sanitizing and trimming all step through, and leaves character properties and case mapping to
 * ICU after an ASCII fast path. Case mapping converts the UTF-8 text to UTF-16, runs one ICU
 * string function and converts the result back. Invalid input makes none of these functions fail:
 * an invalid sequence becomes U+FFFD on the way. The trim functions return views into their
 * argument, so the caller's text must outlive them.
 */
#include "engine/base/unicode.hpp"

#include <cstdint>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace torven::base {

namespace {

// The value for every invalid sequence; is_valid_utf8 must tell a real encoded U+FFFD apart from
// one produced here.
constexpr char32_t replacement = 0xFFFD;

bool in(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

bool is_ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// UTF-8 to UTF-16 for ICU; invalid sequences become U+FFFD.
std::u16string to_utf16(std::string_view s) {
  std::u16string out;
  // UTF-16 never needs more units than the UTF-8 has bytes: a four-byte character gives two units.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const char32_t c = next_char(s, i);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  }
  return out;
}

std::string from_utf16(const std::u16string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = s[i++];
    if (U16_IS_LEAD(c) && i < s.size() && U16_IS_TRAIL(s[i])) c = U16_GET_SUPPLEMENTARY(c, s[i++]);
    append_utf8(out, c);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

using CaseFunction = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::string map_case(std::string_view s, CaseFunction fn) {
  const std::u16string src = to_utf16(s);
  // Eight spare units cover small growth, such as ß upper-casing to SS; if ICU reports overflow,
  // len holds the needed size and the call is repeated once with exactly that much room.
  std::u16string dst(src.size() + 8, u'\0');
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = fn(reinterpret_cast<UChar*>(dst.data()), static_cast<int32_t>(dst.size()),
                   reinterpret_cast<const UChar*>(src.data()), static_cast<int32_t>(src.size()), "", &err);
  if (err == U_BUFFER_OVERFLOW_ERROR) {
    dst.assign(static_cast<std::size_t>(len), u'\0');
    err = U_ZERO_ERROR;
    len = fn(reinterpret_cast<UChar*>(dst.data()), static_cast<int32_t>(dst.size()),
             reinterpret_cast<const UChar*>(src.data()), static_cast<int32_t>(src.size()), "", &err);
  }
  if (U_FAILURE(err)) return std::string(s);  // only on allocation failure inside ICU
  dst.resize(static_cast<std::size_t>(len));
  return from_utf16(dst);
}

}  // namespace

char32_t next_char(std::string_view s, std::size_t& i) {
  const std::size_t n = s.size();
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  // Well-formed sequences (Unicode table 3-7): the range of the second byte
  // depends on the lead; an invalid sequence is consumed up to its maximal
  // subpart and counts as one U+FFFD.
  int more;
  // lo and hi bound only the second byte and reset to 80..BF after it. Example ED A0 80: hi is 9F,
  // A0 fails, only ED is consumed, and A0 and 80 later give one U+FFFD each.
  unsigned char lo = 0x80, hi = 0xBF;
  char32_t c;
  if (in(b0, 0xC2, 0xDF)) {
    more = 1;
    c = b0 & 0x1F;
  } else if (in(b0, 0xE0, 0xEF)) {
    more = 2;
    c = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (in(b0, 0xF0, 0xF4)) {
    more = 3;
    c = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    // C0, C1, F5..FF and stray continuation bytes consume just themselves.
    return replacement;
  }
  for (int k = 0; k < more; ++k) {
    // i moves past a byte only after it passes, so a failing byte is left to start the next
    // character; F0 9F 98 at the end gives a single U+FFFD.
    if (i >= n) return replacement;
    const auto b = static_cast<unsigned char>(s[i]);
    if (!in(b, lo, hi)) return replacement;
    lo = 0x80;
    hi = 0xBF;
    c = (c << 6) | (b & 0x3F);
    ++i;
  }
  return c;
}

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) out.push_back(next_char(s, i));
  return out;
}

// Example U+20AC: 20AC>>12 is 2, giving E2; (20AC>>6)&3F is 02, giving 82; 20AC&3F is 2C, giving
// AC.
void append_utf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = replacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode_utf8(std::u32string_view s) {
  // ASCII, the common case, is written byte for byte without growing.
  std::string out(s.size(), '\0');
  // The output is sized for all-ASCII input; at the first non-ASCII value it is cut back to the
  // prefix written so far and the rest is appended.
  std::size_t ascii = 0;
  while (ascii < s.size() && s[ascii] < 0x80) {
    out[ascii] = static_cast<char>(s[ascii]);
    ++ascii;
  }
  if (ascii == s.size()) return out;
  out.resize(ascii);
  for (char32_t c : s.substr(ascii)) append_utf8(out, c);
  return out;
}

bool is_valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Eight ASCII bytes at a time: most texts are mostly ASCII.
    while (i + 8 <= s.size()) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      // Each 80 in the mask tests the high bit of one byte; memcpy avoids an unaligned read.
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= s.size()) break;
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    // U+FFFD itself is three bytes; a replacement from an invalid sequence
    // is never exactly the bytes EF BF BD.
    if (next_char(s, i) == replacement && s.substr(start, i - start) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string sanitize_utf8(std::string_view s) {
  if (is_valid_utf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  std::size_t i = 0;
  while (i < s.size()) append_utf8(out, next_char(s, i));
  return out;
}

std::size_t count_chars(std::string_view s) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    next_char(s, i);
    ++count;
  }
  return count;
}

bool is_white_space(char32_t c) {
  // Only space and 09..0D here; other ASCII controls such as 1C are not white space.
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_alphabetic(char32_t c) {
  // OR with 0x20 maps A..Z onto a..z; every other ASCII byte lands outside a..z after it.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_uppercase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

bool is_lowercase(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  // Values past U+10FFFF are not numeric and never reach u_charType.
  if (c > 0x10FFFF) return false;
  const int8_t t = u_charType(static_cast<UChar32>(c));
  return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}

bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }

std::string to_lower(std::string_view s) {
  // One pass for ASCII, the common case; ICU for anything else.
  std::string out(s);
  for (char& ch : out) {
    // At the first non-ASCII byte the partial copy is dropped and the whole original text goes to
    // ICU.
    if (static_cast<unsigned char>(ch) >= 0x80) return map_case(s, u_strToLower);
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  }
  return out;
}

std::string to_upper(std::string_view s) {
  if (is_ascii(s)) {
    std::string out(s);
    for (char& ch : out)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    return out;
  }
  return map_case(s, u_strToUpper);
}

std::u32string lower_char(char32_t c) {
  // A non-ASCII value is encoded and lowered as text, so full mappings like İ to i plus U+0307
  // come through; a surrogate is encoded as U+FFFD first.
  if (c < 0x80) return std::u32string(1, c >= 'A' && c <= 'Z' ? c + 32 : c);
  std::string one;
  append_utf8(one, c);
  return decode_utf8(to_lower(one));
}

std::string_view trim_start(std::string_view s) {
  std::size_t i = 0;
  // j is a scratch index, so i only moves past characters that are white space.
  while (i < s.size()) {
    std::size_t j = i;
    const char32_t c = next_char(s, j);
    if (!is_white_space(c)) break;
    i = j;
  }
  return s.substr(i);
}

std::string_view trim_end(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0) {
    // Find the start of the last character: step back over at most three
    // continuation bytes and accept the lead only if it decodes to exactly
    // the remaining bytes.
    std::size_t start = end - 1;
    for (int k = 0; k < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++k)
      --start;
    std::size_t j = start;
    // Decoding only within head keeps next_char from reading bytes already trimmed away.
    const std::string_view head = s.substr(0, end);
    const char32_t c = next_char(head, j);
    // If the lead consumed fewer bytes than end - start, the bytes found are no single character
    // and the trim stops.
    if (j != end || !is_white_space(c)) break;
    end = start;
  }
  return s.substr(0, end);
}

std::string_view trim(std::string_view s) { return trim_end(trim_start(s)); }

}  // namespace torven::base
