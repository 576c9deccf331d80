/*
 * Paints a row of choices and reports which one was tapped. Painting and hit testing both take
 * their places from choiceCircle, so they stay in step at any width. A tap only signals chosen:
 * the white circle moves when the owner calls setSelectedIndex.
 */
#include "quillmere/src/custom_widgets/media/pen_choice_pill.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillmere {

PenChoicePill::PenChoicePill(std::vector<PaintChoice> choices, QWidget* parent)
    : QWidget(parent), choices_(std::move(choices)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
}

void PenChoicePill::setSelectedIndex(int index) {
    // An index that matches no choice, such as -1, leaves all of them without the white circle.
    if (selected_ != index) {
        selected_ = index;
        update();
    }
}

QRectF PenChoicePill::choiceCircle(int index) const {
    // Even spread: each choice centred in its share of the width.
    const double share = width() / static_cast<double>(qMax(1, choiceCount()));
    const QPointF centre(share * (index + 0.5), height() / 2.0);
    return QRectF(centre - QPointF(kCircle / 2.0, kCircle / 2.0), QSizeF(kCircle, kCircle));
}

QSize PenChoicePill::sizeHint() const {
    return {choiceCount() * (kCircle + 16), kHeight};
}

QSize PenChoicePill::minimumSizeHint() const {
    return {choiceCount() * (kCircle + 4), kHeight};
}

void PenChoicePill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(pill, kPillColor);
    for (int index = 0; index < choiceCount(); ++index) {
        const QRectF circle = choiceCircle(index);
        if (index == selected_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(circle);
        }
        const QRectF mark(circle.center() - QPointF(kMark / 2.0, kMark / 2.0),
                          QSizeF(kMark, kMark));
        // Keeps pen, brush or transform changes of one mark from reaching the next.
        painter.save();
        choices_[static_cast<std::size_t>(index)](painter, mark);
        painter.restore();
    }
}

void PenChoicePill::mouseReleaseEvent(QMouseEvent* event) {
    for (int index = 0; index < choiceCount(); ++index) {
        // Tests the square around the circle, corners included; a release between the squares does
        // nothing.
        if (choiceCircle(index).contains(event->position())) {
            emit chosen(index);
            return;
        }
    }
}

}  // namespace quillmere
