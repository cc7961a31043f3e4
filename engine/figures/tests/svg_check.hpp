/*
 * Checks figure markup for the tests by scanning characters rather than with an XML parser.
 * xml_fault walks the document once, keeping a stack of open tag names, and returns a message for
 * the first fault, or an empty string when the document passes. Each start tag's attributes are
 * read as space-led name="value" pairs and checked for repeats and a stray "<". Unless an
 * attribute holds identifiers, its value also goes to non_finite_attribute, which looks for "nan"
 * or "inf" standing as a word.
 */
#pragma once
// A small well-formedness check of figure documents for the tests: tags
// close in order, attributes are name="value" pairs, text holds no raw "<"
// or ">" and only known entities, and no attribute holds a number that is
// not finite (a rasteriser rejects "nan" and "inf" coordinates).

#include <string>
#include <vector>

namespace torven::figures::testing {

inline bool non_finite_attribute(const std::string& value) {
  // Any "nan" or "inf" not inside a longer word.
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = value.find(word); at != std::string::npos; at = value.find(word, at + 1)) {
      // A letter just before the match counts as part of a longer word unless it is M or L, so
      // path data such as "Mnan" or "Linf" is still caught while "info" or "banana" are not.
      const bool before = at > 0 && letter(value[at - 1]) && value[at - 1] != 'M' && value[at - 1] != 'L';
      const bool after = at + 3 < value.size() && letter(value[at + 3]);
      if (!before && !after) return true;
    }
  }
  return false;
}

// The first fault found, or the empty text.
inline std::string xml_fault(const std::string& doc) {
  std::vector<std::string> open;
  std::size_t i = 0;
  bool rooted = false;
  while (i < doc.size()) {
    if (doc[i] == '&') {
      bool known = false;
      for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        known = known || doc.compare(i, std::char_traits<char>::length(e), e) == 0;
      if (!known) return "bad entity at " + std::to_string(i);
      // Only the start is compared with the five predefined entities; the scan then moves one byte
      // on and reads the entity's letters as ordinary text.
      ++i;
      continue;
    }
    if (doc[i] != '<') {
      if (doc[i] == '>') return "raw > at " + std::to_string(i);
      // Any character outside the root element is a fault, even a newline after the closing root
      // tag.
      if (open.empty()) return "text outside the root at " + std::to_string(i);
      ++i;
      continue;
    }
    const std::size_t end = doc.find('>', i);
    if (end == std::string::npos) return "unclosed tag at " + std::to_string(i);
    // The tag runs to the first ">", so a ">" inside an attribute value ends the tag early, and
    // the rest of the value is read as text.
    std::string tag = doc.substr(i + 1, end - i - 1);
    i = end + 1;
    if (!tag.empty() && tag[0] == '/') {
      const std::string name = tag.substr(1);
      if (open.empty() || open.back() != name) return "mismatched </" + name + ">";
      open.pop_back();
      continue;
    }
    if (open.empty() && rooted) return "a second root element";
    rooted = true;
    const bool self_closing = !tag.empty() && tag.back() == '/';
    // The self-closing slash is removed before the attributes are read, so it is not left over
    // after the last value.
    if (self_closing) tag.pop_back();
    const std::size_t sp = tag.find(' ');
    const std::string name = tag.substr(0, sp);
    if (name.empty()) return "empty tag name";
    std::vector<std::string> seen;
    std::size_t k = sp;
    while (k != std::string::npos && k < tag.size()) {
      // Attributes must be separated by exactly one space; two spaces or a newline fail here.
      if (tag[k] != ' ') return "attribute spacing in <" + name + ">";
      const std::size_t eq = tag.find("=\"", k);
      if (eq == std::string::npos) return "unquoted attribute in <" + name + ">";
      const std::string attribute = tag.substr(k + 1, eq - k - 1);
      if (attribute.empty() || attribute.find_first_of(" \"<>&") != std::string::npos)
        return "bad attribute name in <" + name + ">";
      for (const std::string& s : seen)
        if (s == attribute) return "repeated attribute " + attribute + " in <" + name + ">";
      seen.push_back(attribute);
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "unterminated attribute in <" + name + ">";
      const std::string value = tag.substr(eq + 2, close - eq - 2);
      if (value.find('<') != std::string::npos) return "< in attribute of <" + name + ">";
      // class, id and the aria reference attributes hold names, so words such as "inf" in them are
      // not checked.
      if (attribute != "class" && attribute != "id" && attribute != "aria-labelledby" &&
          attribute != "aria-describedby" && non_finite_attribute(value))
        return "non-finite number in " + attribute + " of <" + name + ">";
      k = close + 1 == tag.size() ? std::string::npos : close + 1;
    }
    if (!self_closing) open.push_back(name);
  }
  if (!rooted) return "no root element";
  if (!open.empty()) return "unclosed <" + open.back() + ">";
  return "";
}

}  // namespace torven::figures::testing
