#pragma once
// A procedure input read by its declared type: what input coercion makes of a
// given value and what native procedures of a model pack receive.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace torven::model {

struct Edge {
  std::string u;  // trimmed, non-empty
  std::string v;  // trimmed, non-empty
  std::optional<double> weight;
  friend bool operator==(const Edge&, const Edge&) = default;
};

struct CoercedValue {
  struct Int {
    std::int64_t value;
  };
  struct Text {
    std::string value;
  };
  struct Bool {
    bool value;
  };
  struct Vector {
    std::vector<double> values;  // all finite
  };
  struct Matrix {
    std::vector<std::vector<double>> rows;  // at least one row, all of one non-zero length
  };
  struct Edges {
    std::vector<Edge> edges;
  };
  struct Failed {
    std::string message;
  };
  // An SI value: never made by coerce_input; the procedure path stores each
  // accepted number input this way.
  struct Real {
    double value;
  };
  // The value (or a row of it) is not a list, or edge text could not be run
  // through the pattern module; the caller words the message.
  struct WrongKind {};

  std::variant<Int, Text, Bool, Vector, Matrix, Edges, Failed, Real, WrongKind> value;

  template <class T>
  bool is() const { return std::holds_alternative<T>(value); }
  template <class T>
  const T* get_if() const { return std::get_if<T>(&value); }
};

}  // namespace torven::model
