#pragma once
// Number texts in the program's two styles: C's %g rule with a chosen number
// of significant digits, and Python's repr.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.hpp"

namespace torven::model {

std::string repr_float(double x);
std::string repr_str(std::string_view s);
std::string repr_json(const base::Json& value);
// The text of each object member as repr_json writes it ("'key': value").
std::vector<std::string> repr_json_items(const base::Json& object);
// n is 1 to 65536.
std::string format_significant(double x, int n);

}  // namespace torven::model
