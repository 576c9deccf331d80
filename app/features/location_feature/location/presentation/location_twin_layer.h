#pragma once

#include <QSet>
#include <memory>
#include <vector>

#include "core/presentation/utils/detached_task.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/location_batch_state.h"
#include "features/location_feature/location/presentation/location_overlay_layer.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"

namespace tarnwell {

// The line and polygon layers, which differ only in their shapes: the locations of one type
// drawn on one canvas layer, and above it a second canvas layer with the highlight of the
// tapped ones. Within a batch every pair of renderer and symbol is looked up once.
//
// Traits give the Shape, the Canvas layer, a step (a free coroutine with parameters by value)
// and how shapes are drawn and highlighted on the canvas.
template <typename Traits>
class LocationTwinLayer : public LocationOverlayLayer {
public:
    using Shape = typename Traits::Shape;
    using Canvas = typename Traits::Canvas;
    using Shapes = typename LocationBatchState<Shape>::Shapes;

    ~LocationTwinLayer() override { state_->setOnCompleted(nullptr); }

    const MapLocations& locations() const { return locations_; }
    // Null when the layer's type is not known.
    const std::shared_ptr<const LocationTypeModel>& locationType() const { return locationType_; }
    // The shapes of the last completed batch, one list per location.
    const Shapes& shapes() const { return state_->shapes(); }
    const Canvas& drawnLayer() const { return *drawn_; }
    const Canvas& highlightLayer() const { return *highlight_; }
    int completedBatches() const { return state_->completed(); }

protected:
    LocationTwinLayer(bool ignoreLayerSelection, std::int64_t layerId,
                      std::shared_ptr<const LocationTypeModel> locationType, MapLocations locations,
                      LocationLayerContext context, QObject* parent)
        : LocationOverlayLayer(ignoreLayerSelection, layerId, std::move(context), parent),
          locations_(std::move(locations)),
          locationType_(std::move(locationType)),
          state_(std::make_shared<LocationBatchState<Shape>>()),
          drawn_(static_cast<Canvas*>(stack().add(std::make_unique<Canvas>()))),
          highlight_(static_cast<Canvas*>(stack().add(std::make_unique<Canvas>()))) {
        state_->setOnCompleted([this] {
            showShapes();
            requestRepaint();
        });
        start();
    }

    void beginBatch() override {
        const std::uint64_t generation = state_->begin();
        auto resolutions = std::make_shared<BatchRendererResolutions>(context().shapeRenderers);
        std::vector<QCoro::Task<std::vector<Shape>>> steps;
        steps.reserve(locations_.size());
        for (const auto& location : locations_) {
            steps.push_back(Traits::step(location, locationType_, resolutions));
        }
        runDetached(runLocationBatch(state_, generation, std::move(steps)));
    }

    void showShapes() override {
        const auto& tap = context().tapSelection;
        const auto phase = tap ? tap->tapPhase() : ILocationTapSelection::Phase::none;
        Traits::draw(*drawn_, state_->shapes());
        Traits::highlight(*highlight_, state_->shapes(),
                          phase == ILocationTapSelection::Phase::tapped ? tap->tappedLocationIds()
                                                                        : QSet<std::int64_t>());
    }

private:
    MapLocations locations_;
    std::shared_ptr<const LocationTypeModel> locationType_;
    std::shared_ptr<LocationBatchState<Shape>> state_;
    Canvas* drawn_;
    Canvas* highlight_;
};

// How the line or polygon layer makes the shapes of a location in the style of its symbol, or
// else of its type (null: none).
template <typename Shape>
using LocationShapesMaker = std::vector<Shape> (*)(const MapLocationModel& location,
                                                   const RendererResolution& resolution,
                                                   const LocationTypeModel* locationType);

// One step of a batch of the line or polygon layer: the symbol of the type's renderer and the
// location's symbol id, then the location's shapes.
template <typename Shape>
[[nodiscard]] QCoro::Task<std::vector<Shape>> locationShapes(
    std::shared_ptr<const MapLocationModel> location,
    std::shared_ptr<const LocationTypeModel> locationType,
    std::shared_ptr<BatchRendererResolutions> resolutions, LocationShapesMaker<Shape> make) {
    const std::optional<std::int64_t> rendererId =
        locationType ? locationType->externalRendererId : std::nullopt;
    const RendererResolution resolution = co_await BatchRendererResolutions::resolve(
        std::move(resolutions), rendererId, location->externalRendererSymbolId);
    std::vector<Shape> shapes = make(*location, resolution, locationType.get());
    co_return shapes;
}

// The shapes of every location in order, each made by `make`; only those of the ids when
// `onlyIds` is given.
template <typename Drawn, typename Shape, typename Make>
std::vector<Drawn> drawnShapesOf(const std::vector<std::vector<Shape>>& shapes, Make make,
                                 const QSet<std::int64_t>* onlyIds = nullptr) {
    std::vector<Drawn> drawn;
    for (const auto& ofLocation : shapes) {
        for (const Shape& shape : ofLocation) {
            if (onlyIds == nullptr || onlyIds->contains(shape.id)) {
                drawn.push_back(make(shape));
            }
        }
    }
    return drawn;
}

}  // namespace tarnwell
