#include "i_window_container.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/figma/page_ground.h"
#include "core/presentation/widgets/root_container/root_container.h"

namespace tarnwell {

namespace {

// Shown where the parent shows its children, unless the page hid the view itself.
void showUnlessHiddenByPage(QWidget* view) {
    if (!(view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        view->show();
    }
}

void place(QBoxLayout* layout, QWidget* view, int stretch = 0) {
    layout->addWidget(view, stretch);
    showUnlessHiddenByPage(view);
}

}  // namespace

IWindowContainer::IWindowContainer(std::shared_ptr<RootContainer> page, int bottomCornerRadius,
                                   QWidget* parent)
    : QWidget(parent), rootContainer_(std::move(page)), bottomCornerRadius_(bottomCornerRadius) {
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(kShadowBlurRadius);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 40));
    setGraphicsEffect(shadow);
}

IWindowContainer::~IWindowContainer() {
    rootContainer_->reclaimViews(this);
}

void IWindowContainer::build(bool detailsFill) {
    detailsFill_ = detailsFill;
    connect(rootContainer_.get(), &RootContainer::viewsChanged, this, &IWindowContainer::rebuild);
    lay();
}

void IWindowContainer::lay() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (QWidget* header = rootContainer_->containerHeader()) {
        place(layout, header);
    }
    actionButtonSection_ = buildActionButtonSection();
    if (actionButtonSection_ != nullptr) {
        layout->addWidget(actionButtonSection_);
    }
    if (QWidget* details = rootContainer_->detailsContainer()) {
        place(layout, details, detailsFill_ ? 1 : 0);
    }
    // Height that details of a fixed height leave goes below them, not between the parts.
    layout->addStretch(0);
}

void IWindowContainer::rebuild() {
    // The page's views go back to it first: the old band and layout go, the views stay.
    rootContainer_->reclaimViews(this);
    delete actionButtonSection_;
    actionButtonSection_ = nullptr;
    delete layout();
    lay();
}

QWidget* IWindowContainer::buildActionButtonSection() {
    return IActionButton::buildActionButtonSection(rootContainer_->actionButtons(), this);
}

int IWindowContainer::contentHeight() const {
    return hasHeightForWidth() ? heightForWidth(kWidth) : sizeHint().height();
}

void IWindowContainer::paintEvent(QPaintEvent*) {
    paintPageGround(*this, bottomCornerRadius_);
}

}  // namespace tarnwell
