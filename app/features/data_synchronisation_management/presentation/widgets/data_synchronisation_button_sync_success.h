#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Completed" with the done icon, grey with a white label: the run has ended well.
class DataSynchronisationButtonSyncSuccess : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit DataSynchronisationButtonSyncSuccess(QWidget* parent = nullptr);
};

}  // namespace tarnwell
