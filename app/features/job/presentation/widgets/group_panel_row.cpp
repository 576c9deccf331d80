/*
 * Draws one slice of a grey panel, so that rows stacked without spacing look like a single box.
 */
#include "group_panel_row.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

const QColor kGroupPanelGrey(0xFFF2F3F5u);

}  // namespace

GroupPanelRow::GroupPanelRow(QWidget* content, Place place, QWidget* parent)
    : QWidget(parent), place_(place) {
    auto* layout = new QVBoxLayout(this);
    // The side padding is the same for each place; only the first row pads its top. The last row's
    // bottom margin is 16 + 16 = 32, padding plus the unpainted gap.
    const int top = place == Place::first ? kPadding : 0;
    const int bottom = place == Place::last ? kPadding + kGapBelow : 0;
    layout->setContentsMargins(kPadding, top, kPadding, bottom);
    if (content != nullptr) {
        layout->addWidget(content);
    }
}

void GroupPanelRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (place_ == Place::last) {
        area.setBottom(area.bottom() - kGapBelow);
    }
    // Round only the ends the row holds: the path runs past the other edge.
    QRectF shape = area;
    // A middle row 40 high gets a shape from -12 to 52, so its corners of radius 12 fall outside
    // the clip and its edges stay straight.
    if (place_ != Place::first) {
        shape.setTop(shape.top() - kRadius);
    }
    if (place_ != Place::last) {
        shape.setBottom(shape.bottom() + kRadius);
    }
    QPainterPath path;
    path.addRoundedRect(shape, kRadius, kRadius);
    painter.setClipRect(area);
    painter.fillPath(path, kGroupPanelGrey);
}

}  // namespace tarnwell
