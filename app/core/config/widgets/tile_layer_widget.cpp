/*
 * Keeps at most one child layer, raster or vector, and passes painting and pixel ratio changes on
 * to it. Each rebuild drops the child at once and makes a new one from the current tile constants:
 * a raster layer within the same call, a vector layer only after its style has been read. A
 * rebuild counter ties each style read to the rebuild that asked for it, so a slow answer cannot
 * replace a newer basemap.
 */
#include "tile_layer_widget.h"

#include <QDebug>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/presentation/utils/detached_task.h"
#include "mapview/tile_layer.h"
#include "mapview/vector_tile_layer.h"

namespace tarnwell {

namespace {

// The style, or none when it cannot be read; the reason is not kept, since nothing can be done
// about it until the next rebuild reads again.
[[nodiscard]] QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> styleOrNone(
    QString address) {
    std::shared_ptr<const mapview::VectorStyle> style;
    try {
        style = co_await MapConstants::readVectorMapStyle(std::move(address));
    } catch (const std::exception&) {
        style.reset();
    }
    co_return style;
}

}  // namespace

TileLayerWidget::TileLayerWidget(std::shared_ptr<TileCubit> tileCubit,
                                 std::optional<double> vectorMaxZoom, mapview::TileLoader& loader,
                                 mapview::VectorTileFetcher& fetcher, QObject* parent)
    : MapLayer(parent),
      tileCubit_(std::move(tileCubit)),
      vectorMaxZoom_(vectorMaxZoom),
      loader_(loader),
      fetcher_(fetcher) {
    if (tileCubit_ != nullptr) {
        connect(tileCubit_.get(), &StateHolderBase::stateChanged, this, &TileLayerWidget::rebuild);
    }
    rebuild();
}

TileLayerWidget::~TileLayerWidget() = default;

void TileLayerWidget::paint(QPainter& painter, const mapview::MapCamera& camera) {
    if (basemap_ != nullptr) {
        basemap_->paint(painter, camera);
    }
}

void TileLayerWidget::devicePixelRatioChanged(qreal ratio) {
    if (basemap_ != nullptr) {
        basemap_->devicePixelRatioChanged(ratio);
    }
}

void TileLayerWidget::rebuild() {
    // Raised first, so that a style still being read for an earlier rebuild becomes stale: if
    // rebuild 2 starts while the style of rebuild 1 is awaited, that answer arrives with 1 against
    // 2 and is dropped.
    const unsigned generation = ++generation_;
    const TileLayerConstants layer = MapConstants::tileLayer();
    // The old basemap goes before its successor is known, so an unreadable style or a refused
    // template leaves an empty layer, not the previous map.
    show(nullptr);
    if (layer.provider.mapTileType == MapTileType::vector) {
        runDetached(this, styleOrNone(layer.mapUrl),
                    [this, generation, layer](std::shared_ptr<const mapview::VectorStyle> style) {
                        if (style == nullptr || generation != generation_) {
                            return;
                        }
                        show(std::make_unique<mapview::VectorTileLayer>(
                            mapview::VectorTileLayerOptions{std::move(style), vectorMaxZoom_,
                                                            layer.userAgentPackageName},
                            fetcher_));
                    });
        return;
    }
    mapview::TileLayerOptions options{
        layer.mapUrl, layer.subdomains,
        mapview::TileZoomRange{0, kRasterMaxNativeZoom, int(layer.maxZoom)},
        layer.userAgentPackageName};
    try {
        show(std::make_unique<mapview::TileLayer>(std::move(options), loader_));
    } catch (const std::invalid_argument&) {
        // The address itself is not written: it carries the API key.
        qWarning() << "The basemap's tile address template is refused";
    }
}

void TileLayerWidget::show(std::unique_ptr<mapview::MapLayer> layer) {
    basemap_ = std::move(layer);
    if (basemap_ != nullptr) {
        // The connection ends with the child, so a replaced layer can no longer ask for repaints.
        connect(basemap_.get(), &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    }
    // Needed without a layer too, to clear the old basemap from the screen.
    requestRepaint();
}

}  // namespace tarnwell
