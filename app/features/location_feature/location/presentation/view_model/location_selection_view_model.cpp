/*
 * Serves the map's location types, layer selections and external renderer symbols from member
 * caches that coroutines fill on demand. The type and layer loaders test their cache, await a
 * service taken from the service locator if it is empty, and store the new list only once the read
 * has succeeded. Lookups by renderer id pass through loadedRenderers to sharedRendererReload,
 * which either joins the reload in progress or runs getAllExteranlRenderer itself. Other UI code
 * can run at each suspended co_await, so the state that coordinates calls must be set before the
 * wait.
 */
#include "location_selection_view_model.h"

#include <QCoroFuture>
#include <QPromise>
#include <exception>

#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/layer_selection/services/i_layer_selection_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "features/location_feature/location_type/domain/i_location_type_business_data_service.h"

namespace tarnwell {

namespace {

// Makes a new vector on each call, so the caches are never null and the loaders can call empty()
// on them without a check.
template <typename T>
LocationSelectionViewModel::SharedList<T> emptyList() {
    return std::make_shared<std::vector<std::shared_ptr<const T>>>();
}

// Moves each value into its own const object. A caller may therefore keep one element alive after
// the list itself is gone.
template <typename T>
LocationSelectionViewModel::SharedList<T> sharedListOf(std::vector<T> values) {
    auto list = emptyList<T>();
    list->reserve(values.size());
    for (T& value : values) {
        list->push_back(std::make_shared<const T>(std::move(value)));
    }
    return list;
}

// Scans in list order and stops at the first match. With rows (7, 1) and (7, 2), a search for
// renderer 7 gives the first row, one for 7 and symbol 2 gives the second, and one for 7 and
// symbol 3 gives null.
template <typename Matches>
LocationSelectionViewModel::Renderer firstRenderer(
    const LocationSelectionViewModel::SharedList<LocationExternalRendererModel>& renderers,
    Matches matches) {
    for (const LocationSelectionViewModel::Renderer& renderer : *renderers) {
        if (matches(*renderer)) {
            return renderer;
        }
    }
    return nullptr;
}

}  // namespace

void LocationSelectionViewModel::reset() {
    locationTypes = emptyList<LocationTypeModel>();
    layerSelections = emptyList<LayerSelectionModel>();
    markerViews = std::make_shared<std::map<QString, std::shared_ptr<const LocationMarkerView>>>();
    mapLocations = emptyList<MapLocationModel>();
    externalRenderers = emptyList<LocationExternalRendererModel>();
}

QCoro::Task<LocationSelectionViewModel::SharedList<LocationTypeModel>>
LocationSelectionViewModel::loadLocationTypes() {
    if (locationTypes->empty()) {
        const auto service = sl().get<ILocationTypeBusinessDataService>();
        std::vector<LocationTypeModel> types = co_await service->getActiveLocationTypes();
        // Reached only when the read did not throw, so a failed read leaves the cache empty and
        // the next call tries again.
        locationTypes = sharedListOf(std::move(types));
    }
    SharedList<LocationTypeModel> cached = locationTypes;
    co_return cached;
}

QCoro::Task<LocationSelectionViewModel::SharedList<LayerSelectionModel>>
LocationSelectionViewModel::loadLayers() {
    if (layerSelections->empty()) {
        const auto service = sl().get<ILayerSelectionService>();
        LayerSelections layers = co_await service->getLayers();
        // The service's list already holds shared const elements, so it is moved in whole instead
        // of going through sharedListOf.
        layerSelections = std::make_shared<LayerSelections>(std::move(layers));
    }
    SharedList<LayerSelectionModel> cached = layerSelections;
    co_return cached;
}

QCoro::Task<LocationSelectionViewModel::SharedList<LocationExternalRendererModel>>
LocationSelectionViewModel::getAllExteranlRenderer() {
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    const auto service = sl().get<LocationExternalRendererBusinessDataService>();
    std::vector<LocationExternalRendererModel> renderers =
        co_await service->getAllExternalRenderer(erpInstanceId);
    // Assigning a new list, rather than refilling the old one, keeps lists that lookups already
    // hold unchanged.
    externalRenderers = sharedListOf(std::move(renderers));
    SharedList<LocationExternalRendererModel> loaded = externalRenderers;
    co_return loaded;
}

QCoro::Task<LocationSelectionViewModel::Renderer>
LocationSelectionViewModel::getExternalRendrerById(std::int64_t externalRendererId) {
    const SharedList<LocationExternalRendererModel> renderers = co_await loadedRenderers();
    const auto matches = [externalRendererId](const LocationExternalRendererModel& renderer) {
        return renderer.externalRendererId == externalRendererId;
    };
    Renderer found = firstRenderer(renderers, matches);
    co_return found;
}

QCoro::Task<LocationSelectionViewModel::Renderer>
LocationSelectionViewModel::getExternalRendrerByIdAndSymbolgyId(
    std::int64_t externalRendererId, std::int64_t externalRendererSymbolId) {
    const SharedList<LocationExternalRendererModel> renderers = co_await loadedRenderers();
    const auto matches = [externalRendererId,
                          externalRendererSymbolId](const LocationExternalRendererModel& renderer) {
        return renderer.externalRendererId == externalRendererId
               && renderer.externalRendererSymbolId == externalRendererSymbolId;
    };
    Renderer found = firstRenderer(renderers, matches);
    co_return found;
}

QCoro::Task<LocationSelectionViewModel::SharedList<LocationExternalRendererModel>>
LocationSelectionViewModel::loadedRenderers() {
    if (!externalRenderers->empty()) {
        SharedList<LocationExternalRendererModel> cached = externalRenderers;
        co_return cached;
    }
    SharedList<LocationExternalRendererModel> reloaded = co_await sharedRendererReload();
    co_return reloaded;
}

QCoro::Task<LocationSelectionViewModel::SharedList<LocationExternalRendererModel>>
LocationSelectionViewModel::sharedRendererReload() {
    if (rendererReload_) {
        // A copy of the future, because the call that runs the reload empties rendererReload_
        // before it finishes the promise.
        QFuture<SharedList<LocationExternalRendererModel>> pending = *rendererReload_;
        SharedList<LocationExternalRendererModel> shared = co_await pending;
        co_return shared;
    }
    QPromise<SharedList<LocationExternalRendererModel>> promise;
    promise.start();
    // Stored before the first co_await, so that a lookup arriving during the wait finds it.
    // Nothing suspends between the check above and this line, so on the one UI thread two reloads
    // cannot both start here.
    rendererReload_ = promise.future();
    SharedList<LocationExternalRendererModel> loaded;
    // The error is kept instead of leaving at once, because the waiting lookups must be given it
    // too.
    std::exception_ptr failure;
    try {
        loaded = co_await getAllExteranlRenderer();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared on every path, so that a failed reload does not hold up the next one.
    rendererReload_.reset();
    if (failure) {
        // The waiters get the same error through the future, and the rethrow passes it to this
        // call's own caller.
        promise.setException(failure);
        promise.finish();
        std::rethrow_exception(failure);
    }
    // By now the cache is filled and rendererReload_ is empty, so a waiter that resumes and looks
    // again does not join a finished reload. An empty list is shared as well, and the next lookup
    // then reads anew.
    promise.addResult(loaded);
    promise.finish();
    co_return loaded;
}

}  // namespace tarnwell
