#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "core/presentation/utils/page_switcher.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"

namespace tarnwell {

// The data management tab's content: it takes a new synchronisation driver from the service
// locator, owns it for as long as it lives, and shows the page of each state: the selection page
// before a run and after a failure was ignored (a new page each time), the run page during and
// after a run, the failure page after a failed one. A page that stays is brought up to date.
class DataSynchronisationManagementScreenBuilder : public QWidget {
    Q_OBJECT
public:
    enum class Page { selection, run, failure };

    // Without a driver, the locator's factory makes one.
    explicit DataSynchronisationManagementScreenBuilder(
        std::shared_ptr<DataSynchronisationManagementCubit> cubit = nullptr,
        QWidget* parent = nullptr);
    ~DataSynchronisationManagementScreenBuilder() override;

    static Page pageFor(const DataSynchronisationManagementState& state);
    const std::shared_ptr<DataSynchronisationManagementCubit>& cubit() const { return cubit_; }
    QWidget* page() const { return pages_.current(); }

private:
    void follow();
    QWidget* buildPage(Page page);
    // Resets the job list and shows its tab.
    void done();

    std::shared_ptr<DataSynchronisationManagementCubit> cubit_;
    PageSwitcher pages_;
    std::optional<Page> shown_;
};

}  // namespace tarnwell
