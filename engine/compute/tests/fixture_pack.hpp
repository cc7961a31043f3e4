#pragma once
// A small model pack for the compute tests, written as a pack document so
// that it goes through the same reader as the compiled-in one.

#include <string>
#include <vector>

#include "engine/model/pack.hpp"

namespace torven::compute::testing {

// Expression nodes as JSON text.
inline std::string S(const std::string& name) {
  return R"({"s":")" + name + R"("})";
}
inline std::string N(const std::string& number) {
  return R"({"n":)" + number + "}";
}
inline std::string Q(int p, int q) {
  return R"({"q":[)" + std::to_string(p) + "," + std::to_string(q) + "]}";
}
inline std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}
inline std::string Mul(const std::vector<std::string>& f) {
  return R"({"*":)" + list(f) + "}";
}
inline std::string Add(const std::vector<std::string>& t) {
  return R"({"+":)" + list(t) + "}";
}
inline std::string Pow(const std::string& b, const std::string& e) {
  return R"({"^":[)" + b + "," + e + "]}";
}
inline std::string Fn(const std::string& f, const std::string& a) {
  return R"({"f":")" + f + R"(","a":[)" + a + "]}";
}
inline std::string Neg(const std::string& x) {
  return Mul({N("-1.0"), x});
}
inline std::string Inv(const std::string& x) {
  return Pow(x, N("-1.0"));
}

// One solved form; the optional rewritings and fallback.
inline std::string Form(const std::string& form, const std::vector<std::string>& variants = {},
                        const std::string& alt = "null") {
  return R"({"form":)" + form + R"(,"terms":[)" + form + R"(],"bounded_terms":[)" + form +
         R"(],"variants":)" + list(variants) + R"(,"alt":)" + alt + "}";
}

// A symbol object: kind, role, sign, desc and an optional default object.
inline std::string Sym(const std::string& kind, const std::string& role, const std::string& sign,
                       const std::string& desc, const std::string& dflt = "null") {
  return R"({"kind":")" + kind + R"(","role":")" + role + R"(","sign":")" + sign + R"(","desc":")" +
         desc + R"(","default":)" + dflt + "}";
}

const model::ModelPack& fixture_pack();

}  // namespace torven::compute::testing
