/*
 * Supplies the surroundings in which the location layers run under test, with renderer lookups the
 * test controls. A test builds a rig, sets the rows and flags of its lookups, and then creates
 * layers from context(), which hands each of them the same shared holders. Each lookup is recorded
 * and then fails, is answered at once from the rows, or stays open until the test releases it by
 * its index. Answers reach the layers through coroutines, so settleLayers() has to run before
 * results are checked. The rig also owns the global service locator's state for its lifetime, so
 * only one rig should exist at a time.
 */
#pragma once

#include <QCoreApplication>
#include <QCoroFuture>
#include <QPromise>
#include <QTest>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/utils/service_locator.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/i_external_renderer_lookup.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/location_layer_context.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"

namespace tarnwell::testing {

// Renderer rows answered at once, or held until the test answers each call.
class ManualRendererLookup final : public IExternalRendererLookup {
public:
    struct Call {
        std::int64_t rendererId = 0;
        // None marks a call of rendererById(); a value marks one of rendererBySymbol().
        std::optional<std::int64_t> symbolId;
        // Set only for held calls. It is shared because a QPromise cannot be copied, while Call
        // is.
        std::shared_ptr<QPromise<Renderer>> promise;
    };

    // Held calls wait in `pending` until answered.
    bool holds = false;
    // Every call fails.
    bool fails = false;
    // Order matters: the first match answers, so a renderer's first row is what a lookup by
    // renderer alone finds.
    std::vector<LocationExternalRendererModel> rows;
    // Records failed and immediately answered calls too, in the order they were made. Nothing is
    // removed, so an index stays valid for release().
    std::vector<Call> calls;

    QCoro::Task<Renderer> rendererBySymbol(std::int64_t rendererId,
                                           std::int64_t symbolId) override {
        return answer({rendererId, symbolId, nullptr});
    }
    QCoro::Task<Renderer> rendererById(std::int64_t rendererId) override {
        return answer({rendererId, std::nullopt, nullptr});
    }

    // The row that answers the call, from `rows`.
    Renderer rowFor(const Call& call) const {
        for (const auto& row : rows) {
            // Without a symbol, any row of the renderer matches, even one that has a symbol id.
            // With a symbol, a row that has none does not match.
            if (row.externalRendererId == call.rendererId
                && (!call.symbolId || row.externalRendererSymbolId == call.symbolId)) {
                return std::make_shared<const LocationExternalRendererModel>(row);
            }
        }
        return nullptr;
    }
    // Answers a held call with `renderer`.
    void release(std::size_t index, Renderer renderer) {
        auto& promise = *calls.at(index).promise;
        promise.addResult(std::move(renderer));
        promise.finish();
    }
    void failHeld(std::size_t index) {
        auto& promise = *calls.at(index).promise;
        promise.setException(std::make_exception_ptr(std::runtime_error("no renderer list")));
        promise.finish();
    }

private:
    // Takes the future by value, so it lives in the coroutine's frame while the task is suspended.
    // The task goes on from the event loop after the promise finishes.
    static QCoro::Task<Renderer> heldAnswer(QFuture<Renderer> future) {
        Renderer renderer = co_await future;
        co_return renderer;
    }
    static QCoro::Task<Renderer> failedAnswer() {
        throw std::runtime_error("no renderer list");
        // Never reached, but the co_return makes this function a coroutine. The exception is
        // therefore kept in the task and thrown where it is awaited, not at the call.
        Renderer none;
        co_return none;
    }
    static QCoro::Task<Renderer> readyAnswer(Renderer renderer) { co_return renderer; }

    QCoro::Task<Renderer> answer(Call call) {
        // Failure is checked before holding, so with both flags set a call fails at once.
        if (fails) {
            calls.push_back(call);
            return failedAnswer();
        }
        if (!holds) {
            Renderer row = rowFor(call);
            calls.push_back(call);
            return readyAnswer(std::move(row));
        }
        call.promise = std::make_shared<QPromise<Renderer>>();
        call.promise->start();
        // Pushed after the promise is set, so that the recorded copy shares it with the future
        // returned below.
        calls.push_back(call);
        return heldAnswer(call.promise->future());
    }
};

// The real holders, the registered view model and two manual lookups.
struct LocationLayerRig {
    std::shared_ptr<LayerVisibilityCubit> visibility = std::make_shared<LayerVisibilityCubit>();
    std::shared_ptr<SelectLocationOnMapLayerCubit> taps =
        std::make_shared<SelectLocationOnMapLayerCubit>();
    std::shared_ptr<ManualRendererLookup> markerRows = std::make_shared<ManualRendererLookup>();
    std::shared_ptr<ManualRendererLookup> shapeRows = std::make_shared<ManualRendererLookup>();
    std::shared_ptr<LocationSelectionViewModel> viewModel =
        std::make_shared<LocationSelectionViewModel>();

    LocationLayerRig() {
        IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
        // Clears whatever was registered earlier before this rig's view model goes in.
        sl().reset();
        sl().registerSingleton<LocationSelectionViewModel>(viewModel);
    }
    ~LocationLayerRig() { sl().reset(); }

    LocationLayerContext context(qreal ratio = 1.0) const {
        return {.layerVisibility = visibility,
                .tapSelection = taps,
                .markerRenderers = markerRows,
                .shapeRenderers = shapeRows,
                .devicePixelRatio = ratio};
    }
};

// Lets tasks that wait on finished futures go on: their answers are there, only the event loop's
// turns are needed, however slow the machine.
inline void settleLayers() {
    // One turn may not be enough: a resumed task can start another wait, as when a lookup by
    // symbol finds nothing and one by renderer follows.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QTest::qWait(1);
    }
}

inline std::shared_ptr<const MapLocationModel> mapLocation(std::int64_t id, QString geometry,
                                                           std::int64_t typeId = 1) {
    auto location = std::make_shared<MapLocationModel>();
    location->id = id;
    location->geometry = std::move(geometry);
    location->locationTypeId = typeId;
    location->icon = QStringLiteral("House");
    location->colour = QStringLiteral("#D32F2F");
    return location;
}

}  // namespace tarnwell::testing
