#include "data_synchronisation_ignore_failure_button.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_colours.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

namespace {

// Purple on light grey.
FigmaRoundButtonOptions ignoreButtonLook() {
    FigmaRoundButtonOptions options;
    options.backgroundColor = DataSynchronisationColours::kLightGrey;
    options.foregroundColor = DataSynchronisationColours::kPurple;
    return options;
}

}  // namespace

DataSynchronisationIgnoreFailureButton::DataSynchronisationIgnoreFailureButton(
    std::function<void()> ignore, QWidget* parent)
    : FigmaRoundButtonLarge(parent, DataSynchronisationTexts::kIgnore, std::move(ignore),
                            ignoreButtonLook()) {
    setObjectName(QStringLiteral("DataSynchronisationIgnoreFailureButton"));
    setMinimumWidth(DataSynchronisationButtonLook::kMinimumWidth);
}

}  // namespace tarnwell
