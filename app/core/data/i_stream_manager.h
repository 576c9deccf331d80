#pragma once

#include <QCoroTask>

#include "core/utils/stream_controller.h"

namespace tarnwell {

// Holds one stream of events that a subclass feeds.
template <typename T>
class IStreamManager {
public:
    virtual ~IStreamManager() = default;

    void add(T event) { controller_.add(std::move(event)); }
    StreamController<T>& stream() { return controller_; }
    [[nodiscard]] QCoro::Task<void> close() { return controller_.close(); }

private:
    StreamController<T> controller_;
};

}  // namespace tarnwell
