#pragma once

#include "quillmere/src/api/map_settings.h"

namespace quillmere {

// The settings all engines share: those of the last engine created.
struct FormsEngineSettings {
    MapSettings mapSettings;
};

}  // namespace quillmere
