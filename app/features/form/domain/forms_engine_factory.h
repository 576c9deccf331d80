#pragma once

#include <memory>

#include "core/config/tile_layer_constants.h"
#include "quillmere/src/api/forms_engine.h"

namespace tarnwell {

// The engine's map settings from a basemap: its kind, address, sub-domains, highest zoom 24 and
// package identifier, MapConstants::readVectorMapStyle as style loader, and an
// AttributionWidget as the credits over every engine map (a child of the context's parent when
// the context is an element's, else of none, for the caller to own); with the track recorder's
// figures, which are the same for every basemap.
quillmere::MapSettings mapSettingsOf(const TileLayerConstants& layer);
// Those of the basemap selected at this moment.
quillmere::MapSettings formsEngineMapSettings();
// A new engine with those settings, which thereby become every engine's.
std::shared_ptr<quillmere::FormsEngine> createFormsEngine();

}  // namespace tarnwell
