#pragma once

#include <functional>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"

namespace tarnwell {

// "Sync" with the sync icon, purple with a white label: starts a run of the groups as they were
// ticked when the button was built.
class DataSynchronisationButtonActive : public FigmaRoundButtonLarge {
    Q_OBJECT
public:
    using Start = std::function<void(DataSynchronisationGroups)>;

    DataSynchronisationButtonActive(DataSynchronisationGroups groups, Start start,
                                    QWidget* parent = nullptr);

    const DataSynchronisationGroups& groups() const { return groups_; }

private:
    DataSynchronisationGroups groups_;
};

}  // namespace tarnwell
