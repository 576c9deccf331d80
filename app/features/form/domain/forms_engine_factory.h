#pragma once

#include <memory>

#include "quillmere/src/api/forms_engine.h"

namespace tarnwell {

// The map settings of a new engine, from the basemap selected at this moment.
quillmere::MapSettings formsEngineMapSettings();
// A new engine with those settings, which thereby become every engine's.
std::shared_ptr<quillmere::FormsEngine> createFormsEngine();

}  // namespace tarnwell
