// Stand-in for the procedure path until it is built: procedure keys are
// answered as out of scope. The procedure path replaces this file.

#include "engine/compute/engine.hpp"

namespace torven::compute {

Answer run_procedure_capability(const model::ModelPack&, std::string_view key, const InputList&) {
  return error_answer(kOutOfScope, std::string(key) + ": procedure capabilities are not supported by this build.");
}

}  // namespace torven::compute
