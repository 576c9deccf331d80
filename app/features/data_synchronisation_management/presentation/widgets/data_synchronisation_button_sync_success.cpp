/*
 * Builds the grey "Completed" button without a press handler, from the shared disabled look with
 * the done icon.
 */
#include "data_synchronisation_button_sync_success.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_colours.h"
#include "data_synchronisation_icons.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// The parent is used twice: as the owner of the button and, through disabled, as the source of the
// icon's pixel ratio.
DataSynchronisationButtonSyncSuccess::DataSynchronisationButtonSyncSuccess(QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, DataSynchronisationTexts::kCompleted, {},
        DataSynchronisationButtonLook::disabled(parent, DataSynchronisationIcons::kDone,
                                                DataSynchronisationColours::kGrey)) {
    setObjectName(QStringLiteral("DataSynchronisationButtonSyncSuccess"));
    DataSynchronisationButtonLook::fit(this);
}

}  // namespace tarnwell
