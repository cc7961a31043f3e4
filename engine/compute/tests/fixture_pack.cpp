/*
 * Builds a small model pack as JSON text and parses it with model::read_pack, so the compute tests
 * see exactly what the reader makes of it. Rel gathers the parts of one relation and writes them
 * out as a relation object, and dim writes a dimension array. document() joins the kinds table,
 * the serialized relations, one procedure and a label table into a single pack document.
 * fixture_pack() parses that text on its first call, keeps the pack in a function-local static,
 * and aborts the process if the reader refuses it. Each relation in document() is shaped to reach
 * one case in the tests: defaults, two roots, overflow, cancellation, near-duplicate forms, a
 * dimension mismatch or an undefined kind.
 */
#include "fixture_pack.hpp"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace torven::compute::testing {

namespace {

// Wraps each item in double quotes and joins the results with the header's list, giving a JSON
// array of strings such as ["d","v","t"]. Items are inserted as they are, with no escaping, so
// every text passed here must already be valid inside a JSON string.
std::string quoted_list(const std::vector<std::string>& items) {
  std::vector<std::string> q;
  for (const std::string& s : items) q.push_back("\"" + s + "\"");
  return list(q);
}

// One relation of the pack, held as ready-made JSON fragments. symbols holds Sym objects in
// declaration order, and forms maps a symbol to its list of Form objects. residual holds terms
// whose sum is zero when the relation holds; for d = v*t these are d and -(v*t). consistent
// defaults to true and is written out as dimensions_consistent.
struct Rel {
  std::string key, name, equation, lhs;
  std::vector<std::pair<std::string, std::string>> symbols;  // in order
  // Gives, for each symbol that can be solved for, the Form objects that produce it. A symbol with
  // two entries, as x in the squares relations, has two candidate solutions.
  std::vector<std::pair<std::string, std::vector<std::string>>> forms;
  std::vector<std::string> residual;
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_tags;
  bool consistent = true;

  // Serializes the relation by plain string concatenation. The order array is taken from the
  // symbol names, so it always matches the symbols object key for key. The residual list is
  // written twice, as residual_terms and as residual_bounded, and requires_tags goes out under the
  // key requires. Text fields are inserted unescaped.
  std::string json() const {
    std::vector<std::string> order, syms, fs;
    for (const auto& [n, s] : symbols) {
      order.push_back(n);
      syms.push_back("\"" + n + "\":" + s);
    }
    for (const auto& [n, f] : forms) fs.push_back("\"" + n + "\":" + list(f));
    std::string sy = "{";
    // The (i ? "," : "") prefix puts a comma before every entry but the first, so an empty symbol
    // list yields "{}".
    for (std::size_t i = 0; i < syms.size(); ++i) sy += (i ? "," : "") + syms[i];
    sy += "}";
    std::string fo = "{";
    for (std::size_t i = 0; i < fs.size(); ++i) fo += (i ? "," : "") + fs[i];
    fo += "}";
    return R"({"key":")" + key + R"(","name":")" + name + R"(","equation":")" + equation +
           R"(","lhs":")" + lhs + R"(","order":)" + quoted_list(order) + R"(,"symbols":)" + sy +
           R"(,"forms":)" + fo + R"(,"residual_terms":)" + list(residual) +
           R"(,"residual_bounded":)" + list(residual) + R"(,"assumptions":)" +
           quoted_list(assumptions) + R"(,"requires":)" + quoted_list(requires_tags) +
           R"(,"dimensions_consistent":)" + (consistent ? "true" : "false") + "}";
  }
};

// Writes an eight-entry array of integer strings. m, l and t fill the first three places and temp
// the fifth; the fourth place and the last three are always "0". For example, dim(1, 1, -2) gives
// ["1","1","-2","0","0","0","0","0"].
std::string dim(int m, int l, int t, int temp = 0) {
  return "[\"" + std::to_string(m) + "\",\"" + std::to_string(l) + "\",\"" + std::to_string(t) +
         "\",\"0\",\"" + std::to_string(temp) + "\",\"0\",\"0\",\"0\"]";
}

// Returns the whole pack text. Relations are pushed and then serialized in the same sequence, so
// the relations array keeps the order written below.
std::string document() {
  // Each kind carries a dimension array and a unit. temperature and temperature_difference share
  // one dimension and differ only by the difference flag. ratio has an empty dimension array and
  // unit "1".
  const std::string kinds = R"({)"
                            R"("length":{"dim":)" +
                            dim(0, 1, 0) +
                            R"(,"unit":"m"},)"
                            R"("area":{"dim":)" +
                            dim(0, 2, 0) +
                            R"(,"unit":"m^2"},)"
                            R"("speed":{"dim":)" +
                            dim(0, 1, -1) +
                            R"(,"unit":"m/s"},)"
                            R"("time":{"dim":)" +
                            dim(0, 0, 1) +
                            R"(,"unit":"s"},)"
                            R"("mass":{"dim":)" +
                            dim(1, 0, 0) +
                            R"(,"unit":"kg"},)"
                            R"("acceleration":{"dim":)" +
                            dim(0, 1, -2) +
                            R"(,"unit":"m/s^2"},)"
                            R"("force":{"dim":)" +
                            dim(1, 1, -2) +
                            R"(,"unit":"N"},)"
                            R"("temperature":{"dim":)" +
                            dim(0, 0, 0, 1) +
                            R"(,"unit":"K"},)"
                            R"("temperature_difference":{"dim":)" +
                            dim(0, 0, 0, 1) +
                            R"(,"unit":"K","difference":true},)"
                            R"("ratio":{"dim":[],"unit":"1"})"
                            R"(})";

  // Every Rel below lists its fields in declaration order: key, name, equation, lhs, symbols,
  // forms, residual, assumptions, requires_tags, then consistent. A trailing field left out keeps
  // its default, so only the inconsistent relation sets consistent.
  std::vector<Rel> rels;
  // d = v*t
  rels.push_back(Rel{"uniform_motion",
                     "Motion at constant velocity",
                     "d = v*t",
                     "d",
                     {{"d", Sym("length", "distance", "any", "distance travelled")},
                      {"v", Sym("speed", "plain", "any", "constant speed")},
                      {"t", Sym("time", "plain", "nonnegative", "elapsed time")}},
                     {{"d", {Form(Mul({S("v"), S("t")}))}},
                      {"v", {Form(Mul({S("d"), Inv(S("t"))}))}},
                      {"t", {Form(Mul({S("d"), Inv(S("v"))}))}}},
                     {S("d"), Neg(Mul({S("v"), S("t")}))},
                     {"constant velocity"},
                     {}});
  // W = m*g, g with a default
  rels.push_back(Rel{
      "weight",
      "Weight",
      "W = m*g",
      "W",
      {{"W", Sym("force", "weight", "positive", "weight")},
       {"m", Sym("mass", "plain", "positive", "mass")},
       {"g",
        Sym("acceleration", "gravity", "positive", "gravitational acceleration",
            R"({"value":9.80665,"unit":"m/s^2","assumption":"standard gravity g = 9.80665 m/s^2 near Earth's surface","unless":["non_earth"]})")}},
      {{"W", {Form(Mul({S("m"), S("g")}))}},
       {"m", {Form(Mul({S("W"), Inv(S("g"))}))}},
       {"g", {Form(Mul({S("W"), Inv(S("m"))}))}}},
      {S("W"), Neg(Mul({S("m"), S("g")}))},
      {"no air resistance"},
      {"near_surface", "at_rest"}});
  // T2 = T1 + dT: a temperature and a temperature difference, both with defaults
  rels.push_back(Rel{
      "heating",
      "Heating",
      "T2 = T1 + dT",
      "T2",
      {{"T2", Sym("temperature", "final", "positive", "final temperature")},
       {"T1", Sym("temperature", "initial", "positive", "initial temperature",
                  R"({"value":"20","unit":"degC"})")},
       {"dT",
        Sym("temperature_difference", "plain", "any", "temperature rise",
            R"({"value":10,"unit":"degC","assumption":"a rise of 10 degC","unless":["cooling"]})")}},
      {{"T2", {Form(Add({S("T1"), S("dT")}))}},
       {"T1", {Form(Add({S("T2"), Neg(S("dT"))}))}},
       {"dT", {Form(Add({S("T2"), Neg(S("T1"))}))}}},
      {S("T2"), Neg(S("T1")), Neg(S("dT"))},
      {},
      {}});
  // y = x^2 with both roots for x
  const std::string sqrt_y = Pow(S("y"), Q(1, 2));
  // Builds two relations from one body that differ only in key and in the sign rule of x, "any" or
  // "positive". Both offer +sqrt(y) and -sqrt(y) as forms for x, so tests can compare how each
  // sign rule treats the two roots.
  for (const auto& [key, sign] :
       {std::pair<std::string, std::string>("squares", "any"),
        std::pair<std::string, std::string>("squares_positive", "positive")}) {
    // sqrt_y is the JSON text of y^(1/2), written with the rational exponent Q(1, 2). It is built
    // once and reused here, in negative_root and in root_only.
    rels.push_back(
        Rel{key,
            "Squares",
            "y = x^2",
            "y",
            {{"y", Sym("area", "plain", "any", "")}, {"x", Sym("length", "plain", sign, "side")}},
            {{"y", {Form(Pow(S("x"), N("2")))}}, {"x", {Form(sqrt_y), Form(Neg(sqrt_y))}}},
            {S("y"), Neg(Pow(S("x"), N("2")))},
            {},
            {}});
  }
  // Only the negative root, for a positive quantity.
  rels.push_back(Rel{
      "negative_root",
      "Negative root",
      "y = x^2",
      "y",
      {{"y", Sym("area", "plain", "any", "")}, {"x", Sym("length", "plain", "positive", "side")}},
      {{"y", {Form(Pow(S("x"), N("2")))}}, {"x", {Form(Neg(sqrt_y))}}},
      {S("y"), Neg(Pow(S("x"), N("2")))},
      {},
      {}});
  // y = exp(x) and y = -exp(x): overflow and underflow
  rels.push_back(Rel{"growth",
                     "Growth",
                     "y = exp(x)",
                     "y",
                     {{"y", Sym("ratio", "plain", "any", "growth factor")},
                      {"x", Sym("ratio", "rate", "any", "")}},
                     {{"y", {Form(Fn("exp", S("x")))}}, {"x", {Form(Fn("log", S("y")))}}},
                     {S("y"), Neg(Fn("exp", S("x")))},
                     {},
                     {}});
  // The only form for y is -exp(x), which is negative for every real x, while y is declared
  // positive. The form for x takes log(-y), and the residual terms y and exp(x) sum to zero when
  // the relation holds.
  rels.push_back(Rel{"negative_growth",
                     "Negative growth",
                     "y = -exp(x)",
                     "y",
                     {{"y", Sym("ratio", "plain", "positive", "growth factor")},
                      {"x", Sym("ratio", "rate", "any", "")}},
                     {{"y", {Form(Neg(Fn("exp", S("x"))))}}, {"x", {Form(Fn("log", Neg(S("y"))))}}},
                     {S("y"), Fn("exp", S("x"))},
                     {},
                     {}});
  // d = a - b: cancellation
  rels.push_back(Rel{"difference",
                     "Difference",
                     "d = a - b",
                     "d",
                     {{"d", Sym("length", "distance", "any", "difference")},
                      {"a", Sym("length", "plain", "any", "")},
                      {"b", Sym("length", "initial", "any", "")}},
                     {{"d", {Form(Add({S("a"), Neg(S("b"))}))}},
                      {"a", {Form(Add({S("d"), S("b")}))}},
                      {"b", {Form(Add({S("a"), Neg(S("d"))}))}}},
                     {S("a"), Neg(S("b")), Neg(S("d"))},
                     {},
                     {}});
  // z = log1p(a - b): no digit survives when a and b are equal
  rels.push_back(Rel{"log_difference",
                     "Log difference",
                     "z = log1p(a - b)",
                     "z",
                     {{"z", Sym("ratio", "plain", "any", "log ratio")},
                      {"a", Sym("ratio", "first", "any", "")},
                      {"b", Sym("ratio", "second", "any", "")}},
                     {{"z", {Form(Fn("log1p", Add({S("a"), Neg(S("b"))})))}}},
                     {S("z"), Neg(Fn("log1p", Add({S("a"), Neg(S("b"))})))},
                     {},
                     {}});
  // Two forms a hair apart: the second is a duplicate.
  rels.push_back(
      Rel{"near_twins",
          "Near twins",
          "x = y",
          "x",
          {{"x", Sym("ratio", "plain", "any", "copy")}, {"y", Sym("ratio", "source", "any", "")}},
          {{"x", {Form(S("y")), Form(Mul({N("1.00000000005"), S("y")}))}}},
          {S("x"), Neg(S("y"))},
          {},
          {}});
  // v = u + a*t: several symbols of one kind, for name resolution
  rels.push_back(Rel{"velocity_change",
                     "Velocity after accelerating",
                     "v = u + a*t",
                     "v",
                     {{"v", Sym("speed", "final", "any", "final speed")},
                      {"u", Sym("speed", "initial", "any", "initial speed")},
                      {"a", Sym("acceleration", "plain", "any", "acceleration")},
                      {"t", Sym("time", "plain", "nonnegative", "")}},
                     {{"v", {Form(Add({S("u"), Mul({S("a"), S("t")})}))}},
                      {"u", {Form(Add({S("v"), Neg(Mul({S("a"), S("t")}))}))}},
                      {"a", {Form(Mul({Add({S("v"), Neg(S("u"))}), Inv(S("t"))}))}},
                      {"t", {Form(Mul({Add({S("v"), Neg(S("u"))}), Inv(S("a"))}))}}},
                     {S("v"), Neg(S("u")), Neg(Mul({S("a"), S("t")}))},
                     {},
                     {}});
  // A relation whose sides do not agree in dimension: never "SOLVED".
  rels.push_back(
      Rel{"inconsistent",
          "Inconsistent",
          "d = t",
          "d",
          {{"d", Sym("length", "plain", "any", "")}, {"t", Sym("time", "plain", "any", "")}},
          {{"d", {Form(S("t"))}}},
          {S("d"), Neg(S("t"))},
          {},
          {},
          false});
  // x = sqrt(y) only: no real value for a negative y.
  rels.push_back(
      Rel{"root_only",
          "Root only",
          "x = sqrt(y)",
          "x",
          {{"x", Sym("length", "plain", "any", "side")}, {"y", Sym("area", "plain", "any", "")}},
          {{"x", {Form(sqrt_y)}}},
          {Pow(S("x"), N("2")), Neg(S("y"))},
          {},
          {}});

  // A symbol whose kind the pack does not define (a fault of the pack).
  rels.push_back(
      Rel{"unknown_kind",
          "Unknown kind",
          "q = p",
          "q",
          {{"q", Sym("charm", "plain", "any", "")}, {"p", Sym("ratio", "plain", "any", "")}},
          {{"q", {Form(S("p"))}}, {"p", {Form(S("q"))}}},
          {S("q"), Neg(S("p"))},
          {},
          {}});

  // Each relation is serialized on its own, and the pieces are joined by list into the relations
  // array.
  std::vector<std::string> rj;
  for (const Rel& r : rels) rj.push_back(r.json());
  // Labels map a phrase to a kind and a role. "elapsed duration" points at role "other", which no
  // time symbol in these relations carries, since both t symbols have role "plain".
  const std::string labels =
      R"({"initial velocity":["speed","initial"],"velocity":["speed","plain"],)"
      R"("rate of change of velocity":["acceleration","plain"],)"
      R"("elapsed duration":["time","other"]})";
  // A single procedure entry whose two inputs use kind "number" and whose outputs list is empty.
  // Its primary, rs, names no listed output, and it has no method, conditions or equations.
  const std::string procedures =
      R"([{"key":"two_resistors_series_parallel","name":"Two resistors","inputs":[{"symbol":"r1","kind":"number","type":"number","meaning":"first"},{"symbol":"r2","kind":"number","type":"number","meaning":"second"}],"outputs":[],"primary":"rs"}])";
  // The top-level object holds the model name "fixture" and version "0", followed by kinds,
  // relations, procedures and labels.
  return R"({"model":"fixture","version":"0","kinds":)" + kinds + R"(,"relations":)" + list(rj) +
         R"(,"procedures":)" + procedures + R"(,"labels":)" + labels + "}";
}

}  // namespace

// Returns the same parsed pack on every call. The lambda runs once, on the first call, and C++
// makes that static initialization thread-safe, so concurrent callers still parse only once.
const model::ModelPack& fixture_pack() {
  static const model::ModelPack pack = [] {
    auto p = model::read_pack(document());
    // A refused document would leave every test without a pack. The reader's message is therefore
    // printed to standard error and the process stops at once.
    if (!p) {
      std::cerr << "fixture pack: " << p.error() << "\n";
      std::abort();
    }
    // Moves the parsed pack out of the result, so the static owns it without a second copy.
    return std::move(*p);
  }();
  return pack;
}

}  // namespace torven::compute::testing
