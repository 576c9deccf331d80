#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace tarnwell {

class DefaultDrawerHeader;
class IDetailsWidget;

// The pinned header of the details drawer's scroll view: what the drawer's container hands it
// to build the header from, and the header's extent, which is always the height the header last
// measured of itself.
class DefaultDrawerHeaderDelegate {
public:
    DefaultDrawerHeaderDelegate(QWidget* drawerTitle, QList<QWidget*> actionButtons,
                                QWidget* closeButton, bool isDrawerExpanded,
                                std::shared_ptr<IDetailsWidget> drawerWidget);

    QWidget* drawerTitle() const { return drawerTitle_; }
    const QList<QWidget*>& actionButtons() const { return actionButtons_; }
    QWidget* closeButton() const { return closeButton_; }
    bool isDrawerExpanded() const { return isDrawerExpanded_; }
    const std::shared_ptr<IDetailsWidget>& drawerWidget() const { return drawerWidget_; }

    // A new header of these parts; the header borrows the views.
    DefaultDrawerHeader* build(QWidget* parent) const;

    // Both the header height held by the locator's DrawerHeightNotifier.
    double minExtent() const;
    double maxExtent() const;

private:
    QPointer<QWidget> drawerTitle_;
    QList<QWidget*> actionButtons_;
    QPointer<QWidget> closeButton_;
    bool isDrawerExpanded_;
    std::shared_ptr<IDetailsWidget> drawerWidget_;
};

}  // namespace tarnwell
