#include "i_window_container.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (QWidget* header = rootContainer_->containerHeader()) {
        place(layout, header);
    }
    if (QWidget* actions = buildActionButtonSection()) {
        layout->addWidget(actions);
    }
    if (QWidget* details = rootContainer_->detailsContainer()) {
        place(layout, details, detailsFill ? 1 : 0);
    }
}

QWidget* IWindowContainer::buildActionButtonSection() {
    const QList<QWidget*> buttons = rootContainer_->actionButtons();
    if (buttons.isEmpty()) {
        return nullptr;
    }
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("actionButtonSection"));
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(16, 16, 16, 4);
    row->setSpacing(int(DeviceManager::getSizeByOrientationAndDeviceType(this, 8, 16)));
    for (QWidget* button : buttons) {
        place(row, button, 1);
    }
    return band;
}

int IWindowContainer::contentHeight() const {
    return hasHeightForWidth() ? heightForWidth(kWidth) : sizeHint().height();
}

void IWindowContainer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const qreal radius = bottomCornerRadius_;
    // Rounded all round, then squared again at the top.
    QPainterPath ground;
    ground.setFillRule(Qt::WindingFill);
    ground.addRoundedRect(bounds, radius, radius);
    ground.addRect(bounds.adjusted(0, 0, 0, -radius));
    painter.fillPath(ground, Qt::white);
}

}  // namespace tarnwell
