#pragma once

namespace quillmere {

// Registers a converter factory per value type of the registers, in order, each only when its
// type has none yet; every request makes a new converter.
void registerValueConverters();

}  // namespace quillmere
