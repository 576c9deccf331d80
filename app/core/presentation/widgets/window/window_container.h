#pragma once

#include "i_window_container.h"

namespace tarnwell {

// The frame of a free-standing side window: 24 from the left edge and the top, as tall as its
// content needs but ending at least 100 above the bottom; square corners.
class WindowContainer : public IWindowContainer {
    Q_OBJECT
public:
    static constexpr int kInset = 24;
    static constexpr int kBottomClearance = 100;

    explicit WindowContainer(std::shared_ptr<RootContainer> page, QWidget* parent = nullptr);

    QRect placementIn(const QSize& area) const override;
};

}  // namespace tarnwell
