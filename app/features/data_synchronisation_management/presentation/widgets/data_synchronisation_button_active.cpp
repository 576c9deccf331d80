/*
 * Builds the "Sync" button, whose press calls start with the groups copied at construction, so
 * changed ticks need a new button.
 */
#include "data_synchronisation_button_active.h"

#include "data_synchronisation_button_look.h"
#include "data_synchronisation_icons.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// The callback captures the parameter because the base class is built before groups_ exists. start
// must not be empty.
DataSynchronisationButtonActive::DataSynchronisationButtonActive(DataSynchronisationGroups groups,
                                                                 Start start, QWidget* parent)
    : FigmaRoundButtonLarge(
        parent, DataSynchronisationTexts::kSync,
        [groups, start = std::move(start)] { start(groups); },
        DataSynchronisationButtonLook::active(parent, DataSynchronisationIcons::kSync)),
      groups_(groups) {
    setObjectName(QStringLiteral("DataSynchronisationButtonActive"));
    DataSynchronisationButtonLook::fit(this);
}

}  // namespace tarnwell
