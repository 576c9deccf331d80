/*
 * Shows one tab screen at a time inside a lasting scaffold and swaps it when the menu bar's state
 * changes. The constructor builds only the frame; the first show event fetches the shared state
 * holder, subscribes to it and builds the first tab screen. From then on a state change runs
 * rebuild, which makes a new screen through buildTabScreen, hands it to the page switcher and
 * queues the caller's after-build task on the event loop.
 */
#include "home_navigation.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>

#include "core/analytics/i_analytics_service.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/features/app_menu_bar/presentation/widgets/menu_bar_actions.h"
#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/screens/view_builder.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/presentation/pages/map_screen.h"
#include "features/users/user_profile/presentation/device_data_settings.h"
#include "features/users/user_profile/presentation/device_user_account.h"
#include "selectable_text_area.h"

Q_LOGGING_CATEGORY(homeLog, "tarnwell.home")

namespace tarnwell {

HomeNavigation::HomeNavigation(AfterBuild afterBuild, QWidget* parent)
    : QWidget(parent),
      afterBuild_(std::move(afterBuild)),
      scaffold_(new QWidget(this)),
      tabHost_(new QWidget(scaffold_)),
      tabs_(tabHost_) {
    setObjectName(QStringLiteral("homeNavigation"));
    scaffold_->setObjectName(QStringLiteral("homeScaffold"));
    HomeScaffoldKey::set(scaffold_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    auto* body = new QVBoxLayout(scaffold_);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(tabHost_);
    // No pointer is kept, because the scaffold is its QObject parent and deletes it.
    new SelectableTextArea(scaffold_);
}

HomeNavigation::~HomeNavigation() = default;

QWidget* HomeNavigation::globalKey() {
    return HomeScaffoldKey::current();
}

void HomeNavigation::showEvent(QShowEvent* event) {
    // Qt sends a show event again after the widget was hidden, so the flag keeps the lookup, the
    // connection and the first build to a single run.
    if (!built_) {
        built_ = true;
        // The holder is the one provided above the home screen, looked up once it is placed.
        cubit_ = MenuBarActions::cubitFor(this);
        connect(cubit_.get(), &StateHolderBase::stateChanged, this, &HomeNavigation::rebuild);
        // The connection brings only states emitted after it, so the state already held is built
        // here directly.
        rebuild();
        // Through its own route or in the registration check's place alike.
        qCInfo(homeLog) << "Home screen shown";
    }
    QWidget::showEvent(event);
}

QWidget* HomeNavigation::buildTabScreen(const AppMenuBarState& state) {
    switch (state.option()) {
        case AppMenuBarMenuOption::jobList:
            return new DeviceJobList();
        case AppMenuBarMenuOption::map:
            // A new screen each time: the camera and follow mode live on in the notifier.
            return new MapScreen(sl().get<IAnalyticsService>(),
                                 new AppMenuBar(AppMenuBarMenuOption::map),
                                 sl().get<MapDetailsStateNotifier>());
        case AppMenuBarMenuOption::dataManagement:
            return new DeviceDataSettings(new AppMenuBar(AppMenuBarMenuOption::dataManagement));
        case AppMenuBarMenuOption::userAccount:
            return new DeviceUserAccount(new AppMenuBar(AppMenuBarMenuOption::userAccount));
    }
    return new QWidget();
}

void HomeNavigation::rebuild() {
    const AppMenuBarState state = cubit_->state();
    tabs_.show(ViewBuilder::build([&state] { return buildTabScreen(state); }))->show();
    scheduleAfterBuild();
}

// The zero timer fires once control is back in the event loop, so the task starts after rebuild
// has returned. Two quick tab changes queue two runs.
void HomeNavigation::scheduleAfterBuild() {
    // Calling an empty std::function throws, and the constructor's default argument is an empty
    // one.
    if (!afterBuild_) {
        return;
    }
    // Only while the home screen lives, which the timer's context sees to.
    QTimer::singleShot(0, this, [this] { runDetached(this, afterBuild_()); });
}

}  // namespace tarnwell
