/*
 * Gives version() a body that returns program_version.
 */
#include "engine/base/version.hpp"

namespace torven::base {

const char* version() { return program_version; }

}  // namespace torven::base
