#pragma once

#include <memory>

#include "features/location_feature/location/presentation/i_external_renderer_lookup.h"

namespace tarnwell {

class LocationExternalRendererBusinessDataService;

// The symbols of the renderer table, read at every call for the stored registration's ERP
// instance, taken anew each time: the line and polygon layers' lookups. No stored ERP instance,
// or a failed read, fails the task. Holds the service for the life of its tasks.
class StoredExternalRendererLookup final : public IExternalRendererLookup {
public:
    explicit StoredExternalRendererLookup(
        std::shared_ptr<LocationExternalRendererBusinessDataService> renderers)
        : renderers_(std::move(renderers)) {}

    [[nodiscard]] QCoro::Task<Renderer> rendererBySymbol(std::int64_t externalRendererId,
                                                         std::int64_t symbolId) override;
    [[nodiscard]] QCoro::Task<Renderer> rendererById(std::int64_t externalRendererId) override;

private:
    std::shared_ptr<LocationExternalRendererBusinessDataService> renderers_;
};

}  // namespace tarnwell
