/*
 * Draws a short text centred on a rounded fill and sizes itself to fit. The constructor sets the
 * widget's font from textStyle(), and sizeHint() measures with that same font as the painter draws
 * with, so the fixed size matches the text.
 */
#include "status_pill.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

StatusPill::StatusPill(QString text, QColor textColor, QColor fillColor, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), textColor_(textColor), fillColor_(fillColor) {
    setObjectName(QStringLiteral("statusPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(textStyle().toFont(font()));
}

TextStyle StatusPill::textStyle() const {
    return FigmaTextTheme::BodySemiBoldL().copyWith(12, 16.0 / 12.0, textColor_);
}

QSize StatusPill::sizeHint() const {
    const TextStyle style = textStyle();
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text_);
    const double lineHeight = style.size * style.height.value_or(1);
    // Both sizes round up so that a fraction of a pixel never cuts the text. The height is 12 *
    // 16/12 = 16, plus 4 above and 4 below: 24.
    return QSize(int(std::ceil(textWidth)) + kPadding.left() + kPadding.right(),
                 int(std::ceil(lineHeight)) + kPadding.top() + kPadding.bottom());
}

void StatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColor_);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setPen(textColor_);
    painter.drawText(rect().marginsRemoved(kPadding), Qt::AlignCenter, text_);
}

}  // namespace tarnwell
