#pragma once

#include <QCoroTask>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/utils/join_all.h"

namespace tarnwell {

// What a location layer shows, kept apart from the layer: a batch that is still running when its
// layer is replaced finishes into this object, never into the layer. One list of shapes per
// location. Only the batch begun last may complete; a later generation makes every earlier one
// void. UI thread only.
template <typename Shape>
class LocationBatchState {
public:
    using Shapes = std::vector<std::vector<Shape>>;

    // The generation of a new batch, which voids those before it.
    std::uint64_t begin() { return ++latest_; }
    // Keeps the shapes when the batch is still the latest and tells the layer, if it is still
    // there; the shapes of a void batch are dropped. Returns whether they were kept.
    bool complete(std::uint64_t generation, Shapes shapes) {
        if (generation != latest_) {
            return false;
        }
        shapes_ = std::move(shapes);
        ++completed_;
        if (onCompleted_) {
            onCompleted_();
        }
        return true;
    }

    const Shapes& shapes() const { return shapes_; }
    // How many batches completed and were kept.
    int completed() const { return completed_; }

    // The layer's reaction to kept shapes; the layer clears it as it goes.
    void setOnCompleted(std::function<void()> onCompleted) {
        onCompleted_ = std::move(onCompleted);
    }

private:
    std::uint64_t latest_ = 0;
    Shapes shapes_;
    int completed_ = 0;
    std::function<void()> onCompleted_;
};

// Waits for every step of the batch and hands their shapes, in the order of the steps, to the
// state. A batch with a failed step changes nothing and reports nothing: the layer goes on
// showing what it showed. Parameters by value: the state outlives the layer that began it.
template <typename Shape>
[[nodiscard]] QCoro::Task<void> runLocationBatch(
    std::shared_ptr<LocationBatchState<Shape>> state, std::uint64_t generation,
    std::vector<QCoro::Task<std::vector<Shape>>> steps) {
    typename LocationBatchState<Shape>::Shapes shapes;
    try {
        shapes = co_await joinAll(std::move(steps));
    } catch (...) {
        co_return;
    }
    state->complete(generation, std::move(shapes));
}

}  // namespace tarnwell
