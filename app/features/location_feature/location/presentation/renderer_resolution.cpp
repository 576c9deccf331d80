/*
 * Finds the renderer symbol for a location and lets the locations of a batch share one answer for
 * equal id pairs. The first request for a pair stores a future in the map and starts a detached
 * task that fills it. Later requests find that future and await it, whether or not the task has
 * finished.
 */
#include "features/location_feature/location/presentation/renderer_resolution.h"

#include <QCoroFuture>
#include <QPromise>
#include <exception>

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

namespace {

// Fulfils the promise with the resolution of the pair; never throws.
[[nodiscard]] QCoro::Task<void> fulfilResolution(
    std::shared_ptr<IExternalRendererLookup> lookup, std::optional<std::int64_t> externalRendererId,
    std::optional<std::int64_t> symbolId, std::shared_ptr<QPromise<RendererResolution>> promise) {
    try {
        RendererResolution resolution =
            co_await resolveRenderer(std::move(lookup), externalRendererId, symbolId);
        promise->addResult(std::move(resolution));
    } catch (...) {
        // Nobody awaits the detached task's own result, so the exception travels through the
        // promise to the callers awaiting the future.
        promise->setException(std::current_exception());
    }
    // Needed on both paths: without it the waiters would not resume.
    promise->finish();
}

}  // namespace

QCoro::Task<RendererResolution> resolveRenderer(std::shared_ptr<IExternalRendererLookup> lookup,
                                                std::optional<std::int64_t> externalRendererId,
                                                std::optional<std::int64_t> symbolId) {
    RendererResolution resolution;
    if (!externalRendererId) {
        co_return resolution;
    }
    // A missing row falls through to the lookup by renderer id, but an exception leaves the
    // coroutine at once and skips that second lookup.
    if (symbolId) {
        resolution.renderer = co_await lookup->rendererBySymbol(*externalRendererId, *symbolId);
        if (resolution.renderer) {
            resolution.match = RendererMatch::bySymbol;
            co_return resolution;
        }
    }
    resolution.renderer = co_await lookup->rendererById(*externalRendererId);
    if (resolution.renderer) {
        resolution.match = RendererMatch::byRenderer;
    }
    co_return resolution;
}

QCoro::Task<RendererResolution> BatchRendererResolutions::resolve(
    std::shared_ptr<BatchRendererResolutions> resolutions,
    std::optional<std::int64_t> externalRendererId, std::optional<std::int64_t> symbolId) {
    // An absent id is part of the key, so (7, none) and (7, 3) are separate entries.
    const Pair pair{externalRendererId, symbolId};
    auto found = resolutions->resolved_.find(pair);
    if (found == resolutions->resolved_.end()) {
        auto promise = std::make_shared<QPromise<RendererResolution>>();
        promise->start();
        // The entry goes in before the task starts, so a request for the same pair made meanwhile
        // joins this future instead of starting a second lookup.
        found = resolutions->resolved_.emplace(pair, promise->future()).first;
        runDetached(fulfilResolution(resolutions->lookup_, externalRendererId, symbolId, promise));
    }
    QFuture<RendererResolution> answer = found->second;
    RendererResolution resolution = co_await answer;
    co_return resolution;
}

}  // namespace tarnwell
