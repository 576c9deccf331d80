#pragma once

#include <QWidget>
#include <memory>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"

namespace tarnwell {

class DataSynchronisationButtonBuilder;
class DataSynchronisationCheckbox;

// The selection page above the tab bar: "Data Sync", the "Jobs", "Job Attachments" and
// "Offline Data" tick boxes, all ticked when the page is made, and the stage button, which
// starts a run of the ticked groups. The ticks belong to the page: a new page has them all.
class DataSynchronisationManagementScreen : public QWidget {
    Q_OBJECT
public:
    DataSynchronisationManagementScreen(std::shared_ptr<DataSynchronisationManagementCubit> cubit,
                                        QWidget* parent = nullptr);

    const DataSynchronisationGroups& ticks() const { return ticks_; }
    DataSynchronisationButtonBuilder* stageButton() const { return stageButton_; }

private:
    // Shows every tick as it stands and the stage button that goes with them.
    void showTicks();

    std::shared_ptr<DataSynchronisationManagementCubit> cubit_;
    DataSynchronisationGroups ticks_;
    std::vector<DataSynchronisationCheckbox*> boxes_;
    DataSynchronisationButtonBuilder* stageButton_;
};

}  // namespace tarnwell
