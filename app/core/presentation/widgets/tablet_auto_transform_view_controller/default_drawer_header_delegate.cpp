/*
 * Keeps the parts of a drawer header until build makes the widget from them, and reports equal
 * least and greatest extents, so the header has one fixed height at a time.
 */
#include "default_drawer_header_delegate.h"

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/default_drawer_header.h"
#include "core/presentation/widgets/figma/i_close_button.h"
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

// A close button that is gone or is no ICloseButton reaches the header as null. The action buttons
// are plain pointers and must still be alive here.
DefaultDrawerHeader* DefaultDrawerHeaderDelegate::build(QWidget* parent) const {
    return new DefaultDrawerHeader(drawerTitle_, actionButtons_,
                                   qobject_cast<ICloseButton*>(closeButton_.data()),
                                   isDrawerExpanded_, drawerWidget_, parent);
}

double DefaultDrawerHeaderDelegate::minExtent() const {
    // Read afresh on each call, so a newly measured height counts at once.
    return sl().get<DrawerHeightNotifier>()->height();
}

double DefaultDrawerHeaderDelegate::maxExtent() const {
    return minExtent();
}

}  // namespace tarnwell
