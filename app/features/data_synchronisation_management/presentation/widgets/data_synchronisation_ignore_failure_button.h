#pragma once

#include <functional>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"

namespace tarnwell {

// "Ignore" on the failure page, in the secondary look: back to the selection, nothing corrected.
class DataSynchronisationIgnoreFailureButton : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    DataSynchronisationIgnoreFailureButton(std::function<void()> ignore, QWidget* parent = nullptr);
};

}  // namespace tarnwell
