/*
 * Keeps the tab's page in step with the cubit. Each state change reaches follow, which maps the
 * state's kind to one of three pages, builds that page if it is not the one shown, and then hands
 * the state to a run or failure page. The selection page gets no such update, as it reads the
 * cubit itself. Leaving a finished run goes through done, which ends on the job list's tab.
 */
#include "data_synchronisation_management_screen_builder.h"

#include "core/features/app_menu_bar/domain/i_resettable_job_list.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "core/features/app_menu_bar/presentation/widgets/menu_bar_actions.h"
#include "core/presentation/screens/view_builder.h"
#include "core/utils/service_locator.h"
#include "data_synchronisation_management_screen.h"
#include "data_synchronisation_screen.h"
#include "data_synchronisation_syc_failure_screen.h"

namespace tarnwell {

namespace {

using Kind = DataSynchronisationManagementState::Kind;

}  // namespace

DataSynchronisationManagementScreenBuilder::DataSynchronisationManagementScreenBuilder(
    std::shared_ptr<DataSynchronisationManagementCubit> cubit, QWidget* parent)
    : QWidget(parent),
      cubit_(cubit ? std::move(cubit) : sl().get<DataSynchronisationManagementCubit>()),
      pages_(this) {
    setObjectName(QStringLiteral("DataSynchronisationManagementScreenBuilder"));
    connect(cubit_.get(), &StateHolderBase::stateChanged, this,
            &DataSynchronisationManagementScreenBuilder::follow);
    // Shows the first page without waiting for a state change. shown_ is still empty here and so
    // differs from every page, which forces a build.
    follow();
}

// The driver goes with the tab; a run still going stops at its next step.
DataSynchronisationManagementScreenBuilder::~DataSynchronisationManagementScreenBuilder() {
    // Someone else may still hold the cubit. Qt would drop the connection only in the QObject
    // destructor, after pages_ and shown_ are gone, so it is cut here first.
    disconnect(cubit_.get(), nullptr, this, nullptr);
}

DataSynchronisationManagementScreenBuilder::Page
DataSynchronisationManagementScreenBuilder::pageFor(
    const DataSynchronisationManagementState& state) {
    switch (state.kind()) {
        case Kind::initial:
        case Kind::dataSynchronisationFailureResultIgnore:
            return Page::selection;
        case Kind::dataSyncing:
        // A failure found on the way does not end the run, so its page stays until a result
        // arrives.
        case Kind::dataSyncingFailureDetected:
        case Kind::dataSynchronisationSuccessResult:
            return Page::run;
        case Kind::dataSynchronisationFailureResult:
            return Page::failure;
    }
    return Page::selection;
}

void DataSynchronisationManagementScreenBuilder::follow() {
    const DataSynchronisationManagementState& state = cubit_->state();
    const Page page = pageFor(state);
    // Every ignore brings a new selection page, ticked afresh.
    const bool fresh =
        shown_ != page || state.kind() == Kind::dataSynchronisationFailureResultIgnore;
    // Going from dataSyncing to dataSyncingFailureDetected gives Page::run twice, so the page is
    // kept and only refreshed below.
    if (fresh) {
        shown_ = page;
        pages_.show(ViewBuilder::build([this, page] { return buildPage(page); }))->show();
    }
    // A run page just built has not seen any state yet; this call gives it the first one.
    if (auto* run = qobject_cast<DataSynchronisationScreen*>(pages_.current())) {
        run->refresh(state);
    } else if (auto* failure =
                   qobject_cast<DataSynchronisationSycFailureScreen*>(pages_.current())) {
        failure->refresh(state);
    }
}

QWidget* DataSynchronisationManagementScreenBuilder::buildPage(Page page) {
    switch (page) {
        case Page::selection:
            return new DataSynchronisationManagementScreen(cubit_);
        case Page::run:
            // The groups are taken when the page is built. A retry from the failure page builds a
            // new run page and so takes them again.
            return new DataSynchronisationScreen(cubit_->state().groups(), [this] { done(); });
        case Page::failure:
            return new DataSynchronisationSycFailureScreen(cubit_);
    }
    return new QWidget();
}

void DataSynchronisationManagementScreenBuilder::done() {
    // Without a registered job list only the tab changes. The reset comes first, so the list is
    // already reset when its tab is selected.
    if (sl().isRegistered<IResettableJobList>()) {
        sl().get<IResettableJobList>()->resetJobListState();
    }
    MenuBarActions::select(this, AppMenuBarJobListSate());
}

}  // namespace tarnwell
