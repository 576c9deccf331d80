/*
 * Builds the side window's frame and fits its height to the content.
 */
#include "window_container.h"

#include <algorithm>

namespace tarnwell {

WindowContainer::WindowContainer(std::shared_ptr<RootContainer> page, QWidget* parent)
    : IWindowContainer(std::move(page), 0, parent) {
    setObjectName(QStringLiteral("windowContainer"));
    build(false);
}

QRect WindowContainer::placementIn(const QSize& area) const {
    // The desktop has no top safe-area inset.
    const int top = kInset;
    // An area 700 high leaves 700 - 24 - 100 = 576; one under 124 gives 0, not a negative height.
    const int room = std::max(0, area.height() - top - kBottomClearance);
    return QRect(kInset, top, kWidth, std::min(contentHeight(), room));
}

}  // namespace tarnwell
