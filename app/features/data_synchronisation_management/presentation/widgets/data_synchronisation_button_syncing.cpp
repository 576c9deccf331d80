/*
 * Builds the "Syncing" button and animates its icon with a timer. The show and hide events start
 * and stop the timer, and each timeout has turn advance the angle and set a newly rotated icon.
 */
#include "data_synchronisation_button_syncing.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_colours.h"
#include "data_synchronisation_icons.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

DataSynchronisationButtonSyncing::DataSynchronisationButtonSyncing(QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, DataSynchronisationTexts::kSyncing, {},
        DataSynchronisationButtonLook::disabled(parent, DataSynchronisationIcons::kRefresh,
                                                DataSynchronisationColours::kDarkPurple)) {
    setObjectName(QStringLiteral("DataSynchronisationButtonSyncing"));
    DataSynchronisationButtonLook::fit(this);
    // Kept unturned: each frame rotates this original by the full angle, so the blur of smoothing
    // does not add up.
    picture_ = DataSynchronisationIcons::pixmap(DataSynchronisationIcons::kRefresh,
                                                parent ? parent->devicePixelRatioF() : 1.0);
    frames_.setInterval(kFrameMs);
    connect(&frames_, &QTimer::timeout, this, &DataSynchronisationButtonSyncing::turn);
}

void DataSynchronisationButtonSyncing::showEvent(QShowEvent* event) {
    frames_.start();
    FigmaRoundButtonLarge::showEvent(event);
}

void DataSynchronisationButtonSyncing::hideEvent(QHideEvent* event) {
    // A hidden button needs no frames; the angle is kept, so turning goes on from there when it is
    // shown again.
    frames_.stop();
    FigmaRoundButtonLarge::hideEvent(event);
}

void DataSynchronisationButtonSyncing::turn() {
    // Keeps the angle from 0 up to but not including 360: 345 + 15 gives 0, after 24 frames or 960
    // ms.
    angle_ = angle_ + kStep >= 360 ? angle_ + kStep - 360 : angle_ + kStep;
    setIcon(DataSynchronisationIcons::icon(DataSynchronisationIcons::turned(picture_, angle_)));
}

}  // namespace tarnwell
