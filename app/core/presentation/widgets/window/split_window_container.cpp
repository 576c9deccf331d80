/*
 * Builds the split-screen frame and works out its place: a panel of 500 by 800 gives x 0, y 64,
 * width 393 and height 800 - 64 - 24 = 712.
 */
#include "split_window_container.h"

#include <algorithm>

namespace tarnwell {

SplitWindowContainer::SplitWindowContainer(std::shared_ptr<RootContainer> page, QWidget* parent)
    : IWindowContainer(std::move(page), kCornerRadius, parent) {
    setObjectName(QStringLiteral("splitWindowContainer"));
    build(true);
}

QRect SplitWindowContainer::placementIn(const QSize& area) const {
    // Never wider than the panel leaves it.
    return QRect(0, kTop, std::min(kWidth, area.width()),
                 std::max(0, area.height() - kTop - kBottom));
}

}  // namespace tarnwell
