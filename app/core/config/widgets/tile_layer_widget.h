#pragma once

#include <memory>
#include <optional>

#include "mapview/map_layer.h"
#include "mapview/tile_loader.h"
#include "mapview/vector_tile_fetcher.h"

namespace tarnwell {

class TileCubit;

// The basemap at the bottom of a map: built again from MapConstants::tileLayer() at creation
// and on every state of the TileCubit. A raster basemap is a tile layer (tiles asked up to
// zoom 19, drawn up to 24); a vector basemap draws nothing until readVectorMapStyle answers
// (nothing at all when the style cannot be read, until the next rebuild asks again), then a
// vector tile layer up to the given zoom.
// Note: the loader and the fetcher must outlive the layer.
class TileLayerWidget : public mapview::MapLayer {
    Q_OBJECT

public:
    static constexpr int kRasterMaxNativeZoom = 19;
    static constexpr double kVectorMaxZoom = 28.0;

    // Without a holder the layer is built once. The details panel's map and the engine's maps
    // give the vector layer no highest zoom.
    explicit TileLayerWidget(
        std::shared_ptr<TileCubit> tileCubit, std::optional<double> vectorMaxZoom = kVectorMaxZoom,
        mapview::TileLoader& loader = mapview::TileLoader::shared(),
        mapview::VectorTileFetcher& fetcher = mapview::VectorTileFetcher::shared(),
        QObject* parent = nullptr);
    ~TileLayerWidget() override;

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

    // The layer drawn now; none while a vector style is awaited or could not be read.
    mapview::MapLayer* basemap() const { return basemap_.get(); }

private:
    void rebuild();
    void show(std::unique_ptr<mapview::MapLayer> layer);

    std::shared_ptr<TileCubit> tileCubit_;
    std::optional<double> vectorMaxZoom_;
    mapview::TileLoader& loader_;
    mapview::VectorTileFetcher& fetcher_;
    std::unique_ptr<mapview::MapLayer> basemap_;
    // Counts rebuilds, so that a style asked for by an earlier one is not shown.
    unsigned generation_ = 0;
};

}  // namespace tarnwell
