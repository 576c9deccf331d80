/*
 * Draws the basemap by forwarding paint and pixel ratio calls to one inner layer, chosen by the
 * settings' tile type. The raster layer is built inside the constructor, while the vector layer
 * comes from a coroutine that may finish much later. Both paths end in show(), which takes
 * ownership of the layer and passes its repaint requests on; until then painting does nothing.
 */
#include "quillmere/src/custom_widgets/map/engine_basemap_layer.h"

#include <QDebug>
#include <stdexcept>

#include "mapview/tile_layer.h"
#include "mapview/vector_tile_layer.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

EngineBasemapLayer::EngineBasemapLayer(const MapSettings& settings, mv::TileLoader& loader,
                                       mv::VectorTileFetcher& fetcher, QObject* parent)
    : EngineBasemapLayer(settings, kVectorMaxZoom, loader, fetcher, parent) {
}

EngineBasemapLayer::EngineBasemapLayer(const MapSettings& settings,
                                       std::optional<double> vectorMaxZoom, mv::TileLoader& loader,
                                       mv::VectorTileFetcher& fetcher, QObject* parent)
    : MapLayer(parent), fetcher_(fetcher) {
    if (settings.tileType == MapTileType::vector) {
        if (settings.vectorStyleLoader) {
            // The task can be dropped because a QCoro coroutine starts at once and runs on without
            // its Task object. It takes its arguments by value, so it does not depend on the
            // settings outliving the constructor.
            static_cast<void>(showVectorStyle(this, settings.vectorStyleLoader,
                                              settings.urlTemplate, settings.userAgentPackageName,
                                              vectorMaxZoom));
        }
        return;
    }
    mv::TileLayerOptions options{settings.urlTemplate, settings.subdomains,
                                 mv::TileZoomRange{0, kRasterMaxNativeZoom, kRasterMaxZoom},
                                 settings.userAgentPackageName};
    try {
        show(std::make_unique<mv::TileLayer>(std::move(options), loader));
    } catch (const std::invalid_argument&) {
        // The address itself is not written: it carries the service's key.
        qWarning() << "The engine's basemap tile address template is refused";
    }
}

EngineBasemapLayer::~EngineBasemapLayer() = default;

void EngineBasemapLayer::paint(QPainter& painter, const mv::MapCamera& camera) {
    if (basemap_) {
        basemap_->paint(painter, camera);
    }
}

void EngineBasemapLayer::devicePixelRatioChanged(qreal ratio) {
    if (basemap_) {
        basemap_->devicePixelRatioChanged(ratio);
    }
}

// Static and given a QPointer, since the layer may be deleted while the loader is awaited; a
// member coroutine would resume on a dangling this.
QCoro::Task<void> EngineBasemapLayer::showVectorStyle(QPointer<EngineBasemapLayer> self,
                                                      MapSettings::VectorStyleLoader loader,
                                                      QString address, QString userAgentPackageName,
                                                      std::optional<double> maxZoom) {
    std::shared_ptr<const mv::VectorStyle> style;
    try {
        style = co_await loader(std::move(address));
    } catch (const std::exception& error) {
        qWarning() << "The engine's vector basemap style cannot be read:" << error.what();
    }
    // self is null if the layer died during the wait, style is null after a throw or an empty
    // answer.
    if (!self || !style) {
        co_return;
    }
    self->show(std::make_unique<mv::VectorTileLayer>(
        mv::VectorTileLayerOptions{std::move(style), maxZoom, std::move(userAgentPackageName)},
        self->fetcher_));
}

void EngineBasemapLayer::show(std::unique_ptr<mv::MapLayer> layer) {
    // The assignment destroys any former layer, and its repaint connection goes with it.
    basemap_ = std::move(layer);
    if (basemap_) {
        connect(basemap_.get(), &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    }
    // A vector layer can arrive after the map was last painted, so it would stay unseen without
    // this request.
    requestRepaint();
}

}  // namespace quillmere
