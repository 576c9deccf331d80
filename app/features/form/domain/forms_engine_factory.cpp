/*
 * Builds forms engines whose maps show the application's selected basemap. The layer is read,
 * translated field by field into the engine's settings and passed to the engine's create function.
 * The style loader and the credits are handed over as callables, so nothing is loaded or drawn
 * while the settings are put together.
 */
#include "forms_engine_factory.h"

#include "core/config/map_constants.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"

namespace tarnwell {

namespace {

constexpr int kTrackDistanceFilter = 2;
constexpr int kSecondWholeNumber = 100;

// The lambda keeps its own copy of the view callable, so it does not depend on the lifetime of the
// layer it came from.
quillmere::ViewBuilder attributionViewOf(TileLayerConstants::AttributionView view) {
    return [view](quillmere::ViewContext& context) -> std::unique_ptr<quillmere::ElementView> {
        const auto* element = dynamic_cast<const quillmere::ElementContext*>(&context);
        return std::make_unique<quillmere::ElementWidgetView>(
            view(element != nullptr ? element->parent() : nullptr));
    };
}

// Not a coroutine itself: it passes on the task of readVectorMapStyle.
QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> loadVectorStyle(QString address) {
    return MapConstants::readVectorMapStyle(std::move(address));
}

}  // namespace

quillmere::MapSettings mapSettingsOf(const TileLayerConstants& layer) {
    quillmere::MapSettings settings;
    // Whatever is not raster is passed on as vector, so a new MapTileType value needs its own case
    // here.
    settings.tileType = layer.provider.mapTileType == MapTileType::raster
                            ? quillmere::MapTileType::raster
                            : quillmere::MapTileType::vector;
    settings.urlTemplate = layer.mapUrl;
    settings.subdomains = layer.subdomains;
    settings.maxZoom = TileLayerConstants::kMaxZoom;
    settings.userAgentPackageName = layer.userAgentPackageName;
    settings.vectorStyleLoader = &loadVectorStyle;
    settings.attributionView = attributionViewOf(layer.attributionView);
    settings.distanceFilter = kTrackDistanceFilter;
    settings.secondWholeNumber = kSecondWholeNumber;
    return settings;
}

quillmere::MapSettings formsEngineMapSettings() {
    return mapSettingsOf(MapConstants::tileLayer());
}

std::shared_ptr<quillmere::FormsEngine> createFormsEngine() {
    return quillmere::FormsEngine::create(quillmere::FormsEngineSettings{formsEngineMapSettings()});
}

}  // namespace tarnwell
