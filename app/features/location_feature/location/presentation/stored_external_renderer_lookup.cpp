/*
 * Answers renderer lookups from the stored table through the business data service. The member
 * functions pass the shared service to free coroutines, which read the current ERP instance, await
 * the row and hand it back as a shared immutable model.
 */
#include "features/location_feature/location/presentation/stored_external_renderer_lookup.h"

#include <optional>

#include "features/data_synchronisation_management/data/business_data_service.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"

namespace tarnwell {

namespace {

// Null stands for "no such row"; resolveRenderer tests for it to decide whether to try the
// renderer id alone.
IExternalRendererLookup::Renderer sharedOf(std::optional<LocationExternalRendererModel> found) {
    if (!found) {
        return nullptr;
    }
    return std::make_shared<const LocationExternalRendererModel>(std::move(*found));
}

// The service is taken by value so that the coroutine frame owns a reference across the
// suspension.
[[nodiscard]] QCoro::Task<IExternalRendererLookup::Renderer> storedBySymbol(
    std::shared_ptr<LocationExternalRendererBusinessDataService> renderers,
    std::int64_t externalRendererId, std::int64_t symbolId) {
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    std::optional<LocationExternalRendererModel> found =
        co_await renderers->getExternalRendererByExternalRendererSymbolId(
            erpInstanceId, externalRendererId, symbolId);
    IExternalRendererLookup::Renderer shared = sharedOf(std::move(found));
    co_return shared;
}

[[nodiscard]] QCoro::Task<IExternalRendererLookup::Renderer> storedById(
    std::shared_ptr<LocationExternalRendererBusinessDataService> renderers,
    std::int64_t externalRendererId) {
    // Read inside the coroutine, so an exception here fails the returned task rather than leaving
    // rendererById itself.
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    std::optional<LocationExternalRendererModel> found =
        co_await renderers->getExternalRendererById(erpInstanceId, externalRendererId);
    IExternalRendererLookup::Renderer shared = sharedOf(std::move(found));
    co_return shared;
}

}  // namespace

QCoro::Task<IExternalRendererLookup::Renderer> StoredExternalRendererLookup::rendererBySymbol(
    std::int64_t externalRendererId, std::int64_t symbolId) {
    // Not a coroutine itself: the task holds the service and not `this`, so it may outlive the
    // lookup object.
    return storedBySymbol(renderers_, externalRendererId, symbolId);
}

QCoro::Task<IExternalRendererLookup::Renderer> StoredExternalRendererLookup::rendererById(
    std::int64_t externalRendererId) {
    return storedById(renderers_, externalRendererId);
}

}  // namespace tarnwell
