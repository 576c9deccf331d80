/*
 * Builds the grey "Sync" button without a press handler: the shared disabled look supplies icon
 * and colours, and fit then sets the sizes.
 */
#include "data_synchronisation_button_inactive.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_colours.h"
#include "data_synchronisation_icons.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// The options are built before the base class exists, so the icon takes its pixel ratio from the
// parent.
DataSynchronisationButtonInactive::DataSynchronisationButtonInactive(QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, DataSynchronisationTexts::kSync, {},
        DataSynchronisationButtonLook::disabled(parent, DataSynchronisationIcons::kSync,
                                                DataSynchronisationColours::kGrey)) {
    setObjectName(QStringLiteral("DataSynchronisationButtonInactive"));
    DataSynchronisationButtonLook::fit(this);
}

}  // namespace tarnwell
