/*
 * Paints one line of the layer panel by hand: a name at the left and, when selected, a tinted band
 * behind it and a tick at the right. The size hint and the painting share the same padding and
 * tick constants, so they must change together.
 */
#include "features/job_location/presentation/widgets/job_location_layer_row.h"

#include <QPainter>
#include <QPainterPath>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

JobLocationLayerRow::JobLocationLayerRow(QString layerName, bool isSelected, QWidget* parent)
    : QAbstractButton(parent), layerName_(std::move(layerName)), isSelected_(isSelected) {
    setObjectName(QStringLiteral("jobLocationLayerRow"));
    setCursor(Qt::PointingHandCursor);
    // The name is only painted, never set as the button's text, so assistive tools need it given
    // here.
    setAccessibleName(layerName_);
    applyTextStyle(this, FigmaTextTheme::BodyMediumM());
    setMinimumHeight(kHeight);
}

QSize JobLocationLayerRow::sizeHint() const {
    // The three paddings are the left margin, the gap before the tick and the right margin.
    const int text = fontMetrics().horizontalAdvance(layerName_);
    return {kPadding * 3 + text + kTickSide, kHeight};
}

void JobLocationLayerRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& colours = getAppTheme(this).colorScheme;
    if (isSelected_) {
        QColor band = colours.primary;
        band.setAlphaF(0.08);
        painter.fillRect(rect(), band);
    }
    painter.setPen(isSelected_ ? colours.primary : colours.onSurface);
    // Room for the tick is kept even when unselected, so names elide at the same width either way.
    // At the hinted width the box is exactly as wide as the name.
    const QRect textBox = rect().adjusted(kPadding, 0, -(kPadding * 2 + kTickSide), 0);
    // Names come from the server: drawn as they are, never read as markup.
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     fontMetrics().elidedText(layerName_, Qt::ElideRight, textBox.width()));
    if (!isSelected_) {
        return;
    }
    const QRectF tick(width() - kPadding - kTickSide, (height() - kTickSide) / 2.0, kTickSide,
                      kTickSide);
    QPainterPath mark;
    // The points are fractions of the tick's square; for a side of 20 they would be (3, 11), (8.4,
    // 16) and (17.6, 4.4).
    mark.moveTo(tick.left() + tick.width() * 0.15, tick.top() + tick.height() * 0.55);
    mark.lineTo(tick.left() + tick.width() * 0.42, tick.top() + tick.height() * 0.8);
    mark.lineTo(tick.left() + tick.width() * 0.88, tick.top() + tick.height() * 0.22);
    painter.setPen(QPen(colours.primary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No brush is set, so the open path is stroked and not filled.
    painter.drawPath(mark);
}

}  // namespace tarnwell
