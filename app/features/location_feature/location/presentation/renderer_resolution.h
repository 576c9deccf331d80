#pragma once

#include <QCoroTask>
#include <QFuture>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "features/location_feature/location/presentation/i_external_renderer_lookup.h"

namespace tarnwell {

// Which lookup found the symbol that styles a location.
enum class RendererMatch {
    // None: the location, or its type, styles it.
    none,
    // The renderer's row of the location's own symbol.
    bySymbol,
    // A row of the renderer alone.
    byRenderer,
};

// The symbol that styles a location, with how it was found.
struct RendererResolution {
    IExternalRendererLookup::Renderer renderer;
    RendererMatch match = RendererMatch::none;
};

// The renderer's row of the symbol when both ids are given; else, or when there is no such row,
// a row of the renderer alone when its id is given; else none. Lookup failures reach the caller.
[[nodiscard]] QCoro::Task<RendererResolution> resolveRenderer(
    std::shared_ptr<IExternalRendererLookup> lookup, std::optional<std::int64_t> externalRendererId,
    std::optional<std::int64_t> symbolId);

// The resolutions of one batch of a layer: every pair of renderer id and symbol id is looked up
// once, and the locations of a pair share its answer, failure included. UI thread only.
class BatchRendererResolutions {
public:
    explicit BatchRendererResolutions(std::shared_ptr<IExternalRendererLookup> lookup)
        : lookup_(std::move(lookup)) {}

    // The resolution of the pair, looked up by the first caller that asks for it. The
    // resolutions must outlive the task, which holds them.
    [[nodiscard]] static QCoro::Task<RendererResolution> resolve(
        std::shared_ptr<BatchRendererResolutions> resolutions,
        std::optional<std::int64_t> externalRendererId, std::optional<std::int64_t> symbolId);

    // How many pairs were looked up.
    std::size_t lookups() const { return resolved_.size(); }

private:
    using Pair = std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>;

    std::shared_ptr<IExternalRendererLookup> lookup_;
    std::map<Pair, QFuture<RendererResolution>> resolved_;
};

}  // namespace tarnwell
