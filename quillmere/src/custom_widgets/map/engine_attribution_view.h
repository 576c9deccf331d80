#pragma once

#include <QWidget>
#include <memory>

#include "quillmere/src/api/map_settings.h"

namespace quillmere {

struct EngineTheme;

// The attribution view of the engine's map settings, made a shown child of the map view; null
// when the settings have none.
class EngineAttributionView {
public:
    static QWidget* create(const MapSettings& settings, QWidget* mapView,
                           std::shared_ptr<const EngineTheme> theme);
};

}  // namespace quillmere
