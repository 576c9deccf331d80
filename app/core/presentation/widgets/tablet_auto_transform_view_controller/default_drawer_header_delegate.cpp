#include "default_drawer_header_delegate.h"

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

DefaultDrawerHeaderDelegate::DefaultDrawerHeaderDelegate(
    QWidget* drawerTitle, QList<QWidget*> actionButtons, QWidget* closeButton,
    bool isDrawerExpanded, std::shared_ptr<IDetailsWidget> drawerWidget)
    : drawerTitle_(drawerTitle),
      actionButtons_(std::move(actionButtons)),
      closeButton_(closeButton),
      isDrawerExpanded_(isDrawerExpanded),
      drawerWidget_(std::move(drawerWidget)) {
}

double DefaultDrawerHeaderDelegate::minExtent() const {
    return sl().get<DrawerHeightNotifier>()->height();
}

double DefaultDrawerHeaderDelegate::maxExtent() const {
    return minExtent();
}

}  // namespace tarnwell
