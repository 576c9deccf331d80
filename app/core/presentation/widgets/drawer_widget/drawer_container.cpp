/*
 * Assembles the drawer's content from views borrowed from the page: a header of fixed height above
 * a scroll area with the details. When the page reports changed views, everything is taken down
 * and built again. The header's height arrives by a detour: the header measures itself and tells
 * DrawerHeightNotifier, whose signal brings the value back to takeHeaderHeight().
 */
#include "drawer_container.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/default_drawer_header_delegate.h"
#include "core/utils/service_locator.h"
#include "default_drawer_header.h"
#include "drawer_widget.h"

namespace tarnwell {

DrawerContainer::DrawerContainer(std::shared_ptr<RootContainer> rootContainer,
                                 DrawerState drawerState,
                                 std::shared_ptr<DrawerWidget> drawerWidget, QWidget* parent)
    : QWidget(parent),
      rootContainer_(std::move(rootContainer)),
      drawerState_(drawerState),
      drawerWidget_(std::move(drawerWidget)) {
    setObjectName(QStringLiteral("drawerContainer"));
    connect(sl().get<DrawerHeightNotifier>().get(), &DrawerHeightNotifier::changed, this,
            &DrawerContainer::takeHeaderHeight);
    connect(rootContainer_.get(), &RootContainer::viewsChanged, this, &DrawerContainer::rebuild);
    build();
}

// The views are children of this widget while borrowed; without handing them back here, the base
// destructor would delete them along with it.
DrawerContainer::~DrawerContainer() {
    rootContainer_->reclaimViews(this);
}

// Needs a widget without a layout, so rebuild() removes the old one before calling this.
void DrawerContainer::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const DefaultDrawerHeaderDelegate delegate(
        rootContainer_->containerHeader(), rootContainer_->actionButtons(),
        rootContainer_->closeButton(), isExpanded(), drawerWidget_);
    header_ = delegate.build(this);
    column->addWidget(header_);
    // A new header starts at the last stored height, 350 if none was measured, until its own
    // measurement arrives.
    takeHeaderHeight();

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("drawerScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The body follows the width of the viewport, so the details are laid out to fit it, as there
    // is no horizontal scroll bar.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget(scrollArea_);
    body->setObjectName(QStringLiteral("drawerBody"));
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, Qt::white);
    body->setPalette(palette);
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    if (QWidget* details = rootContainer_->detailsContainer()) {
        list->addWidget(details);
        details->show();
    }
    // Details shorter than the viewport stay at the top, with white below them.
    list->addStretch(1);
    scrollArea_->setWidget(body);
    scrollArea_->verticalScrollBar()->setValue(0);
    column->addWidget(scrollArea_, 1);
}

void DrawerContainer::rebuild() {
    // The page's views go back to it first: the old header, body and layout go, the views stay.
    rootContainer_->reclaimViews(this);
    // From here until build() sets them again, header_ and scrollArea_ point to deleted widgets,
    // so nothing in between may lead to takeHeaderHeight().
    delete header_;
    delete scrollArea_;
    delete layout();
    build();
}

// Uses header_ unchecked, so it must not run before build() has made the header.
void DrawerContainer::takeHeaderHeight() {
    header_->setFixedHeight(qRound(sl().get<DrawerHeightNotifier>()->height()));
}

}  // namespace tarnwell
