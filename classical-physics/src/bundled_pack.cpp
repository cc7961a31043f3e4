#include "classical-physics/src/bundled_pack.hpp"

namespace torven::model {

namespace {
// Constant-initialised: usable from any static initialiser or thread.
constinit EmbeddedPack bundled{&embedded::classical_physics_pack};
}  // namespace

EmbeddedPack& bundled_pack_cell() { return bundled; }

void pack_init() { bundled.init(); }

const ModelPack& bundled_pack() { return bundled.get(); }

}  // namespace torven::model
