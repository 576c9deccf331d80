#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Sync" with the sync icon, grey: nothing is ticked, so it cannot be pressed.
class DataSynchronisationButtonInactive : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit DataSynchronisationButtonInactive(QWidget* parent = nullptr);
};

}  // namespace tarnwell
