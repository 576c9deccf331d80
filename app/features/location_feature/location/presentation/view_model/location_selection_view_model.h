#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwell {

class LocationMarkerView;
struct LocationTypeModel;
struct LocationExternalRendererModel;
class LayerSelectionModel;
class MapLocationModel;

// The caches that the map's location layers share: one instance for the process, used on the UI
// thread only. A cache is replaced, never cleared, so a list taken from it earlier keeps what it
// held. The loaders fill a cache when it is empty; an empty result leaves it empty, so that the
// next call loads again. The instance must outlive the tasks it starts.
class LocationSelectionViewModel {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<std::shared_ptr<const T>>>;
    using ViewCache = std::shared_ptr<std::map<QString, std::shared_ptr<const LocationMarkerView>>>;
    using Renderer = std::shared_ptr<const LocationExternalRendererModel>;

    LocationSelectionViewModel() { reset(); }

    // Every cache a new empty collection.
    void reset();

    // The cached location types, read first through the registered
    // ILocationTypeBusinessDataService when the cache is empty; its errors reach the caller.
    [[nodiscard]] QCoro::Task<SharedList<LocationTypeModel>> loadLocationTypes();
    // The cached layer selections, read first through the registered ILayerSelectionService
    // when the cache is empty; its errors reach the caller and leave the cache as it was.
    // Callers that find the cache empty at once each read it: no read in flight is shared.
    [[nodiscard]] QCoro::Task<SharedList<LayerSelectionModel>> loadLayers();
    // Reads the active renderer symbols of the stored registration's ERP instance through the
    // registered LocationExternalRendererBusinessDataService, every time, and puts a new list
    // of them in place of the cache. No stored ERP instance, or any error of the read, fails
    // the task and leaves the cache as it was.
    [[nodiscard]] QCoro::Task<SharedList<LocationExternalRendererModel>> getAllExteranlRenderer();
    // The first cached symbol of the renderer, whichever its symbol, or null.
    [[nodiscard]] QCoro::Task<Renderer> getExternalRendrerById(std::int64_t externalRendererId);
    // The first cached row of the renderer's symbol, or null; a row without a symbol never
    // matches.
    [[nodiscard]] QCoro::Task<Renderer> getExternalRendrerByIdAndSymbolgyId(
        std::int64_t externalRendererId, std::int64_t externalRendererSymbolId);

    // The active location types.
    SharedList<LocationTypeModel> locationTypes;
    // The current user's layer selections.
    SharedList<LayerSelectionModel> layerSelections;
    // Built marker views by key.
    ViewCache markerViews;
    // The map locations on screen.
    SharedList<MapLocationModel> mapLocations;
    // The external renderer symbols.
    SharedList<LocationExternalRendererModel> externalRenderers;

private:
    // The renderer cache, reloaded when empty. Lookups that find it empty while a reload runs
    // wait for that reload and share its outcome, so a layer of many markers reads once.
    [[nodiscard]] QCoro::Task<SharedList<LocationExternalRendererModel>> loadedRenderers();
    [[nodiscard]] QCoro::Task<SharedList<LocationExternalRendererModel>> sharedRendererReload();

    std::optional<QFuture<SharedList<LocationExternalRendererModel>>> rendererReload_;
};

}  // namespace tarnwell
