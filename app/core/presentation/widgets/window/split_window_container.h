#pragma once

#include "i_window_container.h"

namespace tarnwell {

// The frame of a split-screen panel: 393 wide at most, 64 below the top and 24 above the bottom of
// its panel, the details filling the height left; rounded bottom corners.
class SplitWindowContainer : public IWindowContainer {
    Q_OBJECT
public:
    static constexpr int kTop = 64;
    static constexpr int kBottom = 24;
    static constexpr int kCornerRadius = 8;

    explicit SplitWindowContainer(std::shared_ptr<RootContainer> page, QWidget* parent = nullptr);

    QRect placementIn(const QSize& area) const override;
};

}  // namespace tarnwell
