/*
 * Answers the location layers' renderer lookups by passing them to the shared selection view
 * model. The overrides only start a coroutine and hand it their own reference to the view model;
 * the waiting happens there.
 */
#include "features/location_feature/location/presentation/cached_external_renderer_lookup.h"

#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"

namespace tarnwell {

namespace {

// Parameters by value keep the view model alive while the lookup waits for a reload.
[[nodiscard]] QCoro::Task<IExternalRendererLookup::Renderer> cachedBySymbol(
    std::shared_ptr<LocationSelectionViewModel> viewModel, std::int64_t externalRendererId,
    std::int64_t symbolId) {
    IExternalRendererLookup::Renderer found =
        co_await viewModel->getExternalRendrerByIdAndSymbolgyId(externalRendererId, symbolId);
    co_return found;
}

[[nodiscard]] QCoro::Task<IExternalRendererLookup::Renderer> cachedById(
    std::shared_ptr<LocationSelectionViewModel> viewModel, std::int64_t externalRendererId) {
    IExternalRendererLookup::Renderer found =
        co_await viewModel->getExternalRendrerById(externalRendererId);
    co_return found;
}

}  // namespace

QCoro::Task<IExternalRendererLookup::Renderer> CachedExternalRendererLookup::rendererBySymbol(
    std::int64_t externalRendererId, std::int64_t symbolId) {
    // This is a plain function, not a coroutine, so nothing reads viewModel_ after it returns. The
    // copied pointer and the ids live in the helper's frame, and the task stays valid even if this
    // lookup is destroyed before it ends.
    return cachedBySymbol(viewModel_, externalRendererId, symbolId);
}

QCoro::Task<IExternalRendererLookup::Renderer> CachedExternalRendererLookup::rendererById(
    std::int64_t externalRendererId) {
    return cachedById(viewModel_, externalRendererId);
}

}  // namespace tarnwell
