#pragma once
// The small model pack and its index that the reader's tests read against.

#include "engine/index/question_index.hpp"
#include "engine/model/pack.hpp"

namespace torven::reader::testing {

const model::ModelPack& fixture_pack();
const index::QuestionIndex& fixture_index();

}  // namespace torven::reader::testing
