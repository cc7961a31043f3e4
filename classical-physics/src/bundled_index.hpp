#pragma once
// The question index and search of the compiled-in model. Both read the
// compiled-in pack through its once-read accessor, so they work whatever the
// caller has or has not initialised before.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/index/question_index.hpp"

namespace torven::index {

// The index of the compiled-in pack, built on first use and cached.
std::shared_ptr<const QuestionIndex> shared_index();

// The compiled-in model's capabilities ranked for the query, as JSON text.
std::string search(std::string_view query, std::size_t limit);

}  // namespace torven::index
