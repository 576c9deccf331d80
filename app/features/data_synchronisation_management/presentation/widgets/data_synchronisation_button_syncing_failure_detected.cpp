/*
 * Builds the grey "Sync Incomplete" button without a press handler, from the shared disabled look
 * with the failure icon.
 */
#include "data_synchronisation_button_syncing_failure_detected.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_colours.h"
#include "data_synchronisation_icons.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// The label, icon and colour are fixed at construction, so a change of stage needs another button,
// not an update of this one.
DataSynchronisationButtonSyncingFailureDetected::DataSynchronisationButtonSyncingFailureDetected(
    QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, DataSynchronisationTexts::kSyncIncomplete, {},
        DataSynchronisationButtonLook::disabled(parent, DataSynchronisationIcons::kFailure,
                                                DataSynchronisationColours::kGrey)) {
    setObjectName(QStringLiteral("DataSynchronisationButtonSyncingFailureDetected"));
    DataSynchronisationButtonLook::fit(this);
}

}  // namespace tarnwell
