#pragma once
// The compiled-in model "classical_physics": its model pack document, read on
// first use by any thread and shared, read-only, for the rest of the process.

#include <string_view>

#include "engine/model/pack.hpp"

namespace torven::embedded {
// The model pack document, byte for byte as generated.
std::string_view classical_physics_pack() noexcept;
}  // namespace torven::embedded

namespace torven::model {

// Makes sure the compiled-in pack has been read. Cheap once it has; callers
// may call it on every use. A document that does not read stops the program
// (std::logic_error "the bundled model data is valid: \"...\"").
void pack_init();

// The compiled-in pack; its address identifies the model for the process.
const ModelPack& bundled_pack();

// The once-read cell behind the two above (tests look at its readings()).
EmbeddedPack& bundled_pack_cell();

}  // namespace torven::model
