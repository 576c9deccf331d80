#pragma once

namespace quillmere {

// The engine's registrations: the value converters, then the registry factory.
void registerServiceLocators();

}  // namespace quillmere
