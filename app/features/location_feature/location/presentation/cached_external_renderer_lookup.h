#pragma once

#include <memory>

#include "features/location_feature/location/presentation/i_external_renderer_lookup.h"

namespace tarnwell {

class LocationSelectionViewModel;

// The symbols of the view model's renderer list, which is loaded when empty: the marker layer's
// lookups. Holds the view model for the life of its tasks.
class CachedExternalRendererLookup final : public IExternalRendererLookup {
public:
    explicit CachedExternalRendererLookup(std::shared_ptr<LocationSelectionViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    [[nodiscard]] QCoro::Task<Renderer> rendererBySymbol(std::int64_t externalRendererId,
                                                         std::int64_t symbolId) override;
    [[nodiscard]] QCoro::Task<Renderer> rendererById(std::int64_t externalRendererId) override;

private:
    std::shared_ptr<LocationSelectionViewModel> viewModel_;
};

}  // namespace tarnwell
