#pragma once

namespace quillmere {

// Registers the factory of base registries, unless there is one: each request makes a new
// registry with the engine's tables.
void registerRegistry();

}  // namespace quillmere
