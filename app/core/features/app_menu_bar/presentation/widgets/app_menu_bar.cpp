/*
 * Builds and paints the home tabs' bottom bar. build() picks the device's button family and lines
 * the buttons up in a row, with the bar's own option deciding which one is active. The side
 * margins come from sideMarginShare(), both when the row is built and when updateMargins() adjusts
 * it after a window resize. The background is painted by the bar itself, beneath the row.
 */
#include "app_menu_bar.h"

#include <QHBoxLayout>
#include <QPainter>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/window_resize_watcher.h"
#include "core/presentation/theme/app_theme.h"
#include "mobile_active_account_button.h"
#include "mobile_active_data_management_button.h"
#include "mobile_active_job_list_button.h"
#include "mobile_active_map_button.h"
#include "mobile_inactive_account_button.h"
#include "mobile_inactive_data_management_button.h"
#include "mobile_inactive_job_list_button.h"
#include "mobile_inactive_map_button.h"
#include "tablet_active_account_button.h"
#include "tablet_active_data_management_button.h"
#include "tablet_active_job_list_button.h"
#include "tablet_active_map_button.h"
#include "tablet_inactive_account_button.h"
#include "tablet_inactive_data_management_button.h"
#include "tablet_inactive_job_list_action_button.h"
#include "tablet_inactive_map_button.h"

namespace tarnwell {

namespace {

// The bar's order, which differs from the options' declared order.
constexpr AppMenuBarMenuOption kShownOrder[] = {
    AppMenuBarMenuOption::jobList, AppMenuBarMenuOption::map, AppMenuBarMenuOption::dataManagement,
    AppMenuBarMenuOption::userAccount};

// Creates a new button without a parent; the layout that receives it gives it one. The cast to
// QWidget* is needed because the two button classes in each conditional are otherwise unrelated
// pointer types.
QWidget* mobileButton(AppMenuBarMenuOption tab, bool active) {
    switch (tab) {
        case AppMenuBarMenuOption::jobList:
            return active ? static_cast<QWidget*>(new MobileActiveJobListButton())
                          : new MobileInactiveJobListButton();
        case AppMenuBarMenuOption::map:
            return active ? static_cast<QWidget*>(new MobileActiveMapButton())
                          : new MobileInactiveMapButton();
        case AppMenuBarMenuOption::dataManagement:
            return active ? static_cast<QWidget*>(new MobileActiveDataManagementButton())
                          : new MobileInactiveDataManagementButton();
        case AppMenuBarMenuOption::userAccount:
            break;
    }
    return active ? static_cast<QWidget*>(new MobileActiveAccountButton())
                  : new MobileInactiveAccountButton();
}

// The tablet counterpart of mobileButton(), with the same ownership; a new tab needs a case in
// both.
QWidget* tabletButton(AppMenuBarMenuOption tab, bool active) {
    switch (tab) {
        case AppMenuBarMenuOption::jobList:
            return active ? static_cast<QWidget*>(new TabletActiveJobListButton())
                          : new TabletInactiveJobListActionButton();
        case AppMenuBarMenuOption::map:
            return active ? static_cast<QWidget*>(new TabletActiveMapButton())
                          : new TabletInactiveMapButton();
        case AppMenuBarMenuOption::dataManagement:
            return active ? static_cast<QWidget*>(new TabletActiveDataManagementButton())
                          : new TabletInactiveDataManagementButton();
        case AppMenuBarMenuOption::userAccount:
            break;
    }
    return active ? static_cast<QWidget*>(new TabletActiveAccountButton())
                  : new TabletInactiveAccountButton();
}

}  // namespace

AppMenuBar::AppMenuBar(AppMenuBarMenuOption option, QWidget* parent)
    : DeviceClassView(parent), option_(option) {
    setObjectName(QStringLiteral("appMenuBar"));
    // A resize only adjusts the existing row's margins, so the buttons are not created again.
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &AppMenuBar::updateMargins);
}

double AppMenuBar::sideMarginShare(const QWidget* context) {
    // Tested before the orientation, so a phone keeps its share in landscape too.
    if (DeviceManager::isMobile(context)) {
        return 0.08;
    }
    return DeviceManager::isTabletLandscape(context) ? 0.12 : 0.10;
}

QWidget* AppMenuBar::build() {
    const bool tablet = DeviceManager::isTablet(this);
    auto* row = new QWidget();
    row->setObjectName(QStringLiteral("appMenuBarRow"));
    auto* layout = new QHBoxLayout(row);
    // Without this the style's default spacing would add to the stretches that form the gaps.
    layout->setSpacing(0);
    for (int index = 0; index < int(std::size(kShownOrder)); ++index) {
        if (index > 0) {
            // Three equal stretches between four buttons share the free width. With 336 pixels
            // inside the margins and buttons taking 240, each gap gets 96 / 3 = 32.
            layout->addStretch(1);
        }
        const AppMenuBarMenuOption tab = kShownOrder[index];
        // Adding a button makes it a child of the row, so it is deleted together with the row.
        layout->addWidget(tablet ? tabletButton(tab, tab == option_)
                                 : mobileButton(tab, tab == option_));
    }
    // Rounded to whole pixels: a tablet in landscape with a width of 1000 gets 1000 * 0.12 = 120
    // on each side, a phone with a width of 390 gets 31.2, thus 31.
    const int side = qRound(DeviceManager::logicalSizeOf(this).width() * sideMarginShare(this));
    layout->setContentsMargins(side, 0, side, 0);
    // Returned without a parent, so the caller has to take ownership.
    return row;
}

void AppMenuBar::paintEvent(QPaintEvent*) {
    // Looked up at each paint instead of being stored, so the colours are those getAppTheme()
    // gives at that moment.
    const ColorScheme& scheme = getAppTheme(this).colorScheme;
    QPainter painter(this);
    // Has to come before the hairline, which this fill would otherwise cover.
    painter.fillRect(rect(), scheme.surface);
    // A hairline parts it from the content above.
    painter.fillRect(QRect(0, 0, width(), 1), scheme.surfaceContainer);
}

void AppMenuBar::updateMargins() {
    QWidget* row = content();
    // A resize can find no row to adjust. Nothing is lost by returning, since build() computes the
    // margins itself.
    if (row == nullptr || row->layout() == nullptr) {
        return;
    }
    // Must stay the same formula as in build(), or the buttons would shift at the first resize.
    const int side = qRound(DeviceManager::logicalSizeOf(this).width() * sideMarginShare(this));
    row->layout()->setContentsMargins(side, 0, side, 0);
}

}  // namespace tarnwell
