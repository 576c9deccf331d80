#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>

#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"

namespace tarnwell {

// Where the location layers find the symbol of an external renderer. Null means no such symbol,
// which is never an error; a failed read fails the task.
class IExternalRendererLookup {
public:
    using Renderer = std::shared_ptr<const LocationExternalRendererModel>;

    virtual ~IExternalRendererLookup() = default;

    // The symbol of the renderer.
    [[nodiscard]] virtual QCoro::Task<Renderer> rendererBySymbol(std::int64_t externalRendererId,
                                                                 std::int64_t symbolId) = 0;
    // A symbol of the renderer, whichever it is.
    [[nodiscard]] virtual QCoro::Task<Renderer> rendererById(std::int64_t externalRendererId) = 0;
};

}  // namespace tarnwell
