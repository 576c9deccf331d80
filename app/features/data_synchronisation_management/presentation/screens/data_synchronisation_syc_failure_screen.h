#pragma once

#include <QWidget>
#include <memory>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"

class QLabel;

namespace tarnwell {

class DataSynchronisationIgnoreFailureButton;
class DataSynchronisationTryAgainButton;
class SynchronisationFailureDetailsPanel;
class SynchronisationPageColumn;
class TextRunsView;

// The page of a failed run, on white and without the tab bar: "Oops", the line with its
// "View Details" link, "Try Again", "Ignore" and, once the link was tapped, the details panel
// with the job summary and every failure line. The details stay shown as long as the page
// lives; a new page starts with them hidden.
class DataSynchronisationSycFailureScreen : public QWidget {
    Q_OBJECT
public:
    DataSynchronisationSycFailureScreen(std::shared_ptr<DataSynchronisationManagementCubit> cubit,
                                        QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    void showDetails();
    bool detailsShown() const { return details_ != nullptr; }

    TextRunsView* viewDetailsLine() const { return line_; }
    DataSynchronisationTryAgainButton* tryAgainButton() const { return tryAgain_; }
    DataSynchronisationIgnoreFailureButton* ignoreButton() const { return ignore_; }
    SynchronisationFailureDetailsPanel* detailsPanel() const { return details_; }

private:
    std::shared_ptr<DataSynchronisationManagementCubit> cubit_;
    SynchronisationPageColumn* column_;
    QLabel* oops_;
    TextRunsView* line_;
    DataSynchronisationTryAgainButton* tryAgain_;
    DataSynchronisationIgnoreFailureButton* ignore_;
    SynchronisationFailureDetailsPanel* details_ = nullptr;
};

}  // namespace tarnwell
