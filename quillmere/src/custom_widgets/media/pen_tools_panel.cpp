/*
 * Ties two pickers to the controller's pen in both directions: a pick sets the pen, and the
 * controller's changed signal brings both pickers up to date. The panel keeps a plain pointer, so
 * the controller has to outlive it. Each resize chooses the layout again from the width alone.
 */
#include "quillmere/src/custom_widgets/media/pen_tools_panel.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include "quillmere/src/custom_widgets/media/color_selector.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/stroke_width_selector.h"

namespace quillmere {

namespace {

constexpr int kPenToolsGap = 12;

}  // namespace

PenToolsPanel::PenToolsPanel(PaintingController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    const PaintingController::Settings& pen = controller->settings();
    colors_ = new ColorSelector(pen.freeStyleColor, [controller](const QColor& colour) {
        controller->setFreeStyleColor(colour);
    });
    widths_ = new StrokeWidthSelector(pen.freeStyleStrokeWidth, [controller](double width) {
        controller->setFreeStyleStrokeWidth(width);
    });
    row_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    row_->setContentsMargins(kSidePadding, 8, kSidePadding, 8);
    row_->setSpacing(kPenToolsGap);
    row_->addWidget(colors_);
    row_->addWidget(widths_);
    arrange(false);
    connect(controller, &PaintingController::changed, this, &PenToolsPanel::followPen);
}

void PenToolsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A panel 598 wide leaves 550 and stays stacked; 599 leaves 551 and goes side by side. The new
    // fixed height causes another resize, which settles because height plays no part in the
    // choice.
    arrange(fitsSideBySide(event->size().width() - 2 * kSidePadding));
}

void PenToolsPanel::followPen() {
    colors_->setCurrent(controller_->settings().freeStyleColor);
    widths_->setCurrent(controller_->settings().freeStyleStrokeWidth);
}

void PenToolsPanel::arrange(bool sideBySide) {
    sideBySide_ = sideBySide;
    row_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (sideBySide) {
        // 56 for a pill plus the row's margins of 8 above and below, 72 in all.
        setFixedHeight(PenChoicePill::kHeight + 16);
    } else {
        setFixedHeight(kStackedHeight);
    }
}

}  // namespace quillmere
