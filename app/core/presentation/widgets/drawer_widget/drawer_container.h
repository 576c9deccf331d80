#pragma once

#include <QWidget>
#include <memory>

#include "drawer_state.h"

class QScrollArea;

namespace tarnwell {

class DefaultDrawerHeader;
class DrawerWidget;
class RootContainer;

// The content of the drawer for one drawer state, on white: the page's drawer header (rounded
// top corners, square when expanded) pinned at the top, exactly as tall as the
// locator's DrawerHeightNotifier says, and below it the page's details in a scroll view that
// starts at its top. A new container is made at every drawer state, so the content returns to
// its top then, and only then. It borrows the page's views and gives them back when it goes.
class DrawerContainer : public QWidget {
    Q_OBJECT
public:
    DrawerContainer(std::shared_ptr<RootContainer> rootContainer, DrawerState drawerState,
                    std::shared_ptr<DrawerWidget> drawerWidget, QWidget* parent = nullptr);
    ~DrawerContainer() override;

    const std::shared_ptr<RootContainer>& rootContainer() const { return rootContainer_; }
    const DrawerState& drawerState() const { return drawerState_; }
    bool isExpanded() const { return drawerState_ == DrawerExpandedState(); }
    DefaultDrawerHeader* header() const { return header_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

private:
    void build();
    void rebuild();
    void takeHeaderHeight();

    std::shared_ptr<RootContainer> rootContainer_;
    DrawerState drawerState_;
    std::shared_ptr<DrawerWidget> drawerWidget_;
    DefaultDrawerHeader* header_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
};

}  // namespace tarnwell
