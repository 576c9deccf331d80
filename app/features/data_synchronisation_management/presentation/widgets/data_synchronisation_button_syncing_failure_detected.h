#pragma once

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Sync Incomplete" with the failure icon, grey with a white label: a task of the run failed.
class DataSynchronisationButtonSyncingFailureDetected : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    explicit DataSynchronisationButtonSyncingFailureDetected(QWidget* parent = nullptr);
};

}  // namespace tarnwell
