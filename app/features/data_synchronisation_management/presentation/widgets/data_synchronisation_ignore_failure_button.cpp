/*
 * Builds the "Ignore" button, which passes a press straight to the callback it was given.
 */
#include "data_synchronisation_ignore_failure_button.h"

#include "data_synchronisation_button_look.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

DataSynchronisationIgnoreFailureButton::DataSynchronisationIgnoreFailureButton(
    std::function<void()> ignore, QWidget* parent)
    : FigmaRoundButtonLarge(parent, DataSynchronisationTexts::kIgnore, std::move(ignore),
                            DataSynchronisationButtonLook::secondary()) {
    setObjectName(QStringLiteral("DataSynchronisationIgnoreFailureButton"));
    // Only the least width is set, not the whole of fit, since the secondary look has no icon to
    // size.
    setMinimumWidth(DataSynchronisationButtonLook::kMinimumWidth);
}

}  // namespace tarnwell
