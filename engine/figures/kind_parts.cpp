/*
 * Reads the stated inputs through their declarations. text_inputs keeps those declared "text" that
 * have a text form, and it feeds both the prefix filter and the genotype reader. The genotype
 * helpers split texts such as "AaBb" into letter pairs, name the three genotypes of one gene and
 * rewrite one gene of a genotype. equal_scale_axes uses extent and widen_degenerate to build axes
 * with the same units per pixel on both sides. No state is kept between calls.
 */
#include "engine/figures/kind_parts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/unicode.hpp"
#include "engine/figures/results.hpp"

namespace torven::figures {

namespace {

bool ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Gives null when the name is undeclared or is declared with a type other than "text".
const DeclaredInput* declared_text(const std::vector<DeclaredInput>& declared,
                                   std::string_view name) {
  const DeclaredInput* d = find_declared(declared, name);
  return d && d->type == "text" ? d : nullptr;
}

// Low and high of the values, NaN ignored; nothing when every value is NaN.
std::optional<std::pair<double, double>> extent(const std::vector<double>& values) {
  // Starting from +inf and -inf means an empty or all-NaN list leaves lo above hi, which the check
  // below turns into nothing.
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  for (double v : values) {
    if (std::isnan(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  if (lo > hi) return std::nullopt;
  return std::pair{lo, hi};
}

void widen_degenerate(double& lo, double& hi) {
  // Widening happens when lo is not below hi (equal, or NaN) or when the width overflows. Each
  // side moves by 10% of |lo|, or by 1 when lo is 0. For example, 50..50 becomes 45..55.
  if (!(lo < hi) || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
}

}  // namespace

std::vector<NamedText> text_inputs(const compute::InputList& inputs,
                                   const std::vector<DeclaredInput>& declared) {
  std::vector<NamedText> out;
  // With no declarations no input can be a text input, so the loop is skipped.
  if (declared.empty()) return out;
  for (const auto& [name, value] : inputs) {
    if (!declared_text(declared, name)) continue;
    if (auto t = value_as_text(value)) out.push_back({name, std::move(*t)});
  }
  return out;
}

std::vector<NamedText> prefix_text_inputs(const compute::InputList& inputs,
                                          const std::vector<DeclaredInput>& declared,
                                          std::size_t limit) {
  std::vector<NamedText> out;
  for (NamedText& t : text_inputs(inputs, declared)) {
    // The limit counts inputs kept, not inputs examined.
    if (out.size() >= limit) break;
    // Length is counted in decoded code points, so each non-ASCII letter counts once.
    const std::u32string chars = base::decode_utf8(t.text);
    if (chars.size() < 3 || chars.size() > 400) continue;
    if (!std::all_of(chars.begin(), chars.end(),
                     [](char32_t c) { return c == U' ' || base::is_alphabetic(c); }))
      continue;
    out.push_back(std::move(t));
  }
  return out;
}

bool same_unit(const std::vector<ResultValue>& results, const std::vector<DeclaredInput>& declared,
               std::string_view unit, const PlottedQuantity& quantity) {
  // A quantity that is not found keeps an empty unit, so it matches only an empty `unit`.
  std::string_view own;
  if (quantity.from_answer) {
    if (const ResultValue* r = find_result(results, quantity.name)) own = r->unit;
  } else if (const DeclaredInput* d = find_declared(declared, quantity.name)) {
    own = d->unit;
  }
  return own == unit;
}

std::vector<std::string> split_names(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Running to i == size flushes the last piece. For example, "a, b;;c" yields a, b and c.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
    const std::string_view piece = base::trim(text.substr(start, i - start));
    if (!piece.empty()) out.emplace_back(piece);
    start = i + 1;
  }
  return out;
}

std::vector<GenotypeInput> genotype_inputs(const compute::InputList& inputs,
                                           const std::vector<DeclaredInput>& declared) {
  std::vector<GenotypeInput> out;
  for (NamedText& t : text_inputs(inputs, declared)) {
    const std::string_view s = base::trim(t.text);
    // The text needs an even length of 2 to 16 ASCII letters, so 1 to 8 genes. Each pair must be
    // one letter ignoring case: "AaBb" is accepted and "AbBa" is rejected.
    if (s.size() < 2 || s.size() > 16 || s.size() % 2 != 0) continue;
    if (!std::all_of(s.begin(), s.end(), ascii_letter)) continue;
    GenotypeInput g{t.name, std::string(s), {}};
    bool genes = true;
    for (std::size_t i = 0; i < s.size(); i += 2) {
      if (ascii_lower(s[i]) != ascii_lower(s[i + 1])) {
        genes = false;
        break;
      }
      g.pairs.emplace_back(s[i], s[i + 1]);
    }
    if (genes) out.push_back(std::move(g));
  }
  return out;
}

std::string gene_letters(const std::vector<std::pair<char, char>>& pairs) {
  std::string out;
  for (const auto& p : pairs) out += ascii_lower(p.first);
  return out;
}

std::array<std::string, 3> genotype_text(char a, char b) {
  const char up = ascii_upper(a), low = ascii_lower(a);
  // Two identical characters are written upper then lower; otherwise the pair keeps its own order.
  // Both ('A','a') and ('a','a') give {"AA", "Aa", "aa"}.
  std::string mixed = a == b ? std::string{up, low} : std::string{a, b};
  return {std::string{up, up}, std::move(mixed), std::string{low, low}};
}

std::string replace_gene(const std::vector<std::pair<char, char>>& pairs, std::size_t index,
                         std::string_view replacement) {
  std::string out;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // An index past the last gene matches nothing, so the original genotype text is returned
    // unchanged.
    if (i == index) {
      out += replacement;
    } else {
      out += pairs[i].first;
      out += pairs[i].second;
    }
  }
  return out;
}

std::optional<compute::CoercedValue> coerced_input(const DeclaredInput& declared,
                                                   const compute::InputValue& value) {
  // Without an input spec there is nothing to coerce by; a Failed or WrongKind coercion also gives
  // nothing.
  if (!declared.input_spec) return std::nullopt;
  compute::CoercedValue c = compute::coerce_input(*declared.input_spec, value);
  if (c.is<compute::CoercedValue::Failed>() || c.is<compute::CoercedValue::WrongKind>())
    return std::nullopt;
  return c;
}

std::optional<std::pair<Axis, Axis>> equal_scale_axes(const std::vector<double>& xs,
                                                      const std::vector<double>& ys) {
  // A list with no usable value counts as 0..0.
  const auto ex = extent(xs).value_or(std::pair{0.0, 0.0});
  const auto ey = extent(ys).value_or(std::pair{0.0, 0.0});
  const double wx = ex.second - ex.first, wy = ey.second - ey.first;
  // A NaN width arises when both ends are the same infinity, and it defers to the other axis. The
  // 1e-300 floor keeps a zero or NaN span from giving zero-height axes.
  double span = std::isnan(wx) ? wy : std::isnan(wy) ? wx : std::max(wx, wy);
  if (!(span >= 1e-300)) span = 1e-300;
  // A half-height of 0.58 span lets the data fill 1/1.16, about 86%, of the height. Scaling by
  // 408/234 (plot width over height) gives equal units per pixel. For example, span 10 gives hy =
  // 5.8 and hx ≈ 10.11.
  const double hy = 0.58 * span;
  const double hx = hy * 408 / 234;
  const double cx = (ex.first + ex.second) / 2, cy = (ey.first + ey.second) / 2;
  double xlo = cx - hx, xhi = cx + hx, ylo = cy - hy, yhi = cy + hy;
  widen_degenerate(xlo, xhi);
  widen_degenerate(ylo, yhi);
  // Data near the largest double leave no finite scale: no figure rather
  // than coordinates that are not numbers.
  for (double v : {xlo, xhi, ylo, yhi, xhi - xlo, yhi - ylo})
    if (!std::isfinite(v)) return std::nullopt;
  if (!(xhi > xlo) || !(yhi > ylo)) return std::nullopt;
  return std::pair{Axis{xlo, xhi, 96, 504, false}, Axis{ylo, yhi, 278, 44, false}};
}

}  // namespace torven::figures
