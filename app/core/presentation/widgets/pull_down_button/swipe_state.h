#pragma once

#include <QPointF>
#include <QSizeF>
#include <variant>

namespace tarnwell {

// No swipe yet.
struct SwipeInitState {
    bool operator==(const SwipeInitState&) const = default;
};

// A swipe under way, the pointer at a global position.
struct SwipeInProcessState {
    QPointF position;

    // Whether the pointer lies in a box given by its global top-left corner and size; the left
    // and top edges are inside, the right and bottom ones outside.
    bool isWithinMenuItem(const QPointF& topLeft, const QSizeF& size) const {
        return position.x() >= topLeft.x() && position.x() < topLeft.x() + size.width()
               && position.y() >= topLeft.y() && position.y() < topLeft.y() + size.height();
    }
    bool operator==(const SwipeInProcessState&) const = default;
};

// The swipe ended.
struct SwipeCompleteState {
    bool operator==(const SwipeCompleteState&) const = default;
};

using SwipeState = std::variant<SwipeInitState, SwipeInProcessState, SwipeCompleteState>;

}  // namespace tarnwell
