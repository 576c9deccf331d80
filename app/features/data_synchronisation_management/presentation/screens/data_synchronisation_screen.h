#pragma once

#include <QWidget>
#include <functional>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"

class QLabel;

namespace tarnwell {

class DataManagementSynchronisationSummary;
class DataSynchronisationButtonBuilder;
class DataSynchronisationDoneButtonBuilder;
class DataSynchronisationProgressBar;
class SynchronisationPageColumn;
class SynchronisingTitleBuilder;
class SyncingDataPercentageNumber;

// The page of a run, without the tab bar so that the tab cannot change while it shows: the
// title, the request not to interrupt, the stage button, the bar, the percentage, the job
// summary and, after a success, "Done". It starts near the top of a phone and sits in the middle
// of a tablet.
class DataSynchronisationScreen : public QWidget {
    Q_OBJECT
public:
    DataSynchronisationScreen(DataSynchronisationGroups groups, std::function<void()> done,
                              QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);

    const DataSynchronisationGroups& groups() const { return groups_; }
    SynchronisingTitleBuilder* title() const { return title_; }
    DataSynchronisationButtonBuilder* stageButton() const { return stageButton_; }
    DataSynchronisationProgressBar* progressBar() const { return bar_; }
    SyncingDataPercentageNumber* percentage() const { return percentage_; }
    DataManagementSynchronisationSummary* summary() const { return summary_; }
    DataSynchronisationDoneButtonBuilder* doneButton() const { return done_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void alignTexts();

    DataSynchronisationGroups groups_;
    SynchronisationPageColumn* column_;
    SynchronisingTitleBuilder* title_;
    QLabel* text_;
    DataSynchronisationButtonBuilder* stageButton_;
    DataSynchronisationProgressBar* bar_;
    SyncingDataPercentageNumber* percentage_;
    DataManagementSynchronisationSummary* summary_;
    DataSynchronisationDoneButtonBuilder* done_;
};

}  // namespace tarnwell
