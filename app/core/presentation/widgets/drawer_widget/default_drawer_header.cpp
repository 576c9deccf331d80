/*
 * Stacks handle strip, title row and action buttons in a column, paints the white ground behind
 * them and reports the height they need. Resizes and layout requests schedule a measurement for
 * the next turn of the event loop, which goes to the shared DrawerHeightNotifier. The drawer then
 * fixes the header to that height, which resizes it and measures it once more; the notifier
 * ignores an equal height, and so the cycle ends.
 */
#include "default_drawer_header.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "core/utils/service_locator.h"
#include "drawer_handle.h"

namespace tarnwell {

namespace {

// A title is found only when the row is itself an IHeader; a null row or another widget gives
// null.
DrawerTitle* titleOf(QWidget* titleRow) {
    auto* header = qobject_cast<IHeader*>(titleRow);
    return header != nullptr ? header->title() : nullptr;
}

}  // namespace

DefaultDrawerHeader::DefaultDrawerHeader(QWidget* titleRow, QList<QWidget*> actionButtons,
                                         ICloseButton* closeButton, bool isExpanded,
                                         std::shared_ptr<IDetailsWidget> drawer, QWidget* parent)
    : IHeader(titleOf(titleRow), closeButton, drawer, parent),
      titleRow_(titleRow),
      actionButtons_(std::move(actionButtons)),
      isExpanded_(isExpanded) {
    setObjectName(QStringLiteral("defaultDrawerHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Both branches take up the same 20 at the top, so the title keeps its place when the drawer
    // expands.
    if (isExpanded_) {
        column->addSpacing(kHandleStripHeight);
    } else {
        auto* strip = new QWidget(this);
        strip->setFixedHeight(kHandleStripHeight);
        auto* centred = new QHBoxLayout(strip);
        centred->setContentsMargins(0, 0, 0, 0);
        handle_ = new DrawerHandle(strip);
        centred->addWidget(handle_, 0, Qt::AlignCenter);
        column->addWidget(strip);
    }
    if (titleRow_) {
        column->addWidget(titleRow_);
        // The layout reparents the row but does not show one that was hidden explicitly.
        titleRow_->show();
    }
    actionButtonRow_ = _buildActionButtonList();
    if (actionButtonRow_ != nullptr) {
        column->addWidget(actionButtonRow_);
    }
    // Height the drawer gives beyond the content lies below it.
    column->addStretch(1);
    measureAfterFrame();
}

QWidget* DefaultDrawerHeader::_buildActionButtonList() {
    return IActionButton::buildActionButtonSection(actionButtons_, this);
}

// A title that wraps makes the height depend on the width, hence the height-for-width query. The
// trailing stretch needs no height of its own, so extra height given to the header does not raise
// the result.
int DefaultDrawerHeader::contentHeight() const {
    QLayout* column = layout();
    if (column->hasHeightForWidth()) {
        return column->totalHeightForWidth(width());
    }
    return column->totalSizeHint().height();
}

void DefaultDrawerHeader::refresh() {
    if (auto* header = qobject_cast<IHeader*>(titleRow_.data())) {
        header->refresh();
    }
}

void DefaultDrawerHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (isExpanded_) {
        painter.fillRect(bounds, Qt::white);
        return;
    }
    // Rounded all round, then squared again at the bottom.
    QPainterPath ground;
    // The two shapes overlap, and the default odd-even rule would leave that overlap unpainted.
    ground.setFillRule(Qt::WindingFill);
    ground.addRoundedRect(bounds, kCornerRadius, kCornerRadius);
    ground.addRect(bounds.adjusted(0, kCornerRadius, 0, 0));
    painter.fillPath(ground, Qt::white);
}

bool DefaultDrawerHeader::event(QEvent* event) {
    // A new width can wrap the title differently: measure again after that frame.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        measureAfterFrame();
    }
    return IHeader::event(event);
}

// Many resizes in one turn lead to one measurement. The timer is bound to this header, so it is
// dropped if the header goes first; the flag is cleared before measuring so that a resize caused
// by the result can schedule the next one.
void DefaultDrawerHeader::measureAfterFrame() {
    if (measurePending_) {
        return;
    }
    measurePending_ = true;
    QTimer::singleShot(0, this, [this] {
        measurePending_ = false;
        measure();
    });
}

void DefaultDrawerHeader::measure() {
    // A header not laid out yet would give the drawer no header at all.
    if (!isVisible() || height() <= 0 || width() <= 0) {
        // Nothing is stored, and the notifier keeps its last height until a later resize or layout
        // request measures again.
        return;
    }
    sl().get<DrawerHeightNotifier>()->setDrawerHeight(contentHeight());
}

}  // namespace tarnwell
