#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "mapview/map_layer.h"
#include "mapview/tile_loader.h"
#include "mapview/vector_tile_fetcher.h"
#include "quillmere/src/api/map_settings.h"

namespace quillmere {

// The basemap of the engine's maps from the engine's map settings: for raster tiles a tile
// layer of the settings' address template, sub-domains and client identifier, tiles asked up to
// zoom 19 and drawn up to 24; for a vector basemap nothing until the settings' style reader
// answers for their address (nothing at all when it does not), then a vector tile layer drawn up
// to zoom 28.
// Note: the loader and the fetcher must outlive the layer.
class EngineBasemapLayer final : public tarnwell::mapview::MapLayer {
    Q_OBJECT

public:
    static constexpr int kRasterMaxNativeZoom = 19;
    static constexpr int kRasterMaxZoom = 24;
    static constexpr double kVectorMaxZoom = 28.0;

    explicit EngineBasemapLayer(
        const MapSettings& settings,
        tarnwell::mapview::TileLoader& loader = tarnwell::mapview::TileLoader::shared(),
        tarnwell::mapview::VectorTileFetcher& fetcher =
            tarnwell::mapview::VectorTileFetcher::shared(),
        QObject* parent = nullptr);
    // The same with the vector basemap's own highest zoom: none lets it draw at every zoom.
    EngineBasemapLayer(
        const MapSettings& settings, std::optional<double> vectorMaxZoom,
        tarnwell::mapview::TileLoader& loader = tarnwell::mapview::TileLoader::shared(),
        tarnwell::mapview::VectorTileFetcher& fetcher =
            tarnwell::mapview::VectorTileFetcher::shared(),
        QObject* parent = nullptr);
    ~EngineBasemapLayer() override;

    void paint(QPainter& painter, const tarnwell::mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

    // The layer drawn now; none while a vector style is awaited or could not be read.
    tarnwell::mapview::MapLayer* basemap() const { return basemap_.get(); }

private:
    [[nodiscard]] static QCoro::Task<void> showVectorStyle(QPointer<EngineBasemapLayer> self,
                                                           MapSettings::VectorStyleLoader loader,
                                                           QString address,
                                                           QString userAgentPackageName,
                                                           std::optional<double> maxZoom);

    void show(std::unique_ptr<tarnwell::mapview::MapLayer> layer);

    tarnwell::mapview::VectorTileFetcher& fetcher_;
    std::unique_ptr<tarnwell::mapview::MapLayer> basemap_;
};

}  // namespace quillmere
