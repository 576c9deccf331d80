/*
 * Draws a rounded box behind a padded column, with an optional border and shadow. Colours are
 * stored and repainted by paintEvent(), while the shadow is a graphics effect that exists only
 * while the box is raised.
 */
#include "section_box_frame.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "figma_colors.h"

namespace tarnwell {

SectionBoxFrame::SectionBoxFrame(const QWidget* context, QWidget* parent)
    : QFrame(parent), column_(new QVBoxLayout(this)), border_(FigmaColors::kBoxBorder) {
    setObjectName(QStringLiteral("sectionBoxFrame"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const QMargins padding = DeviceManager::getPaddingByOrientationAndDeviceType(
        QMargins(12, 14, 12, 14), QMargins(20, 16, 20, 16), context);
    column_->setContentsMargins(padding);
    column_->setSpacing(0);
}

void SectionBoxFrame::setRaised(bool raised) {
    // Repeated calls with the same state keep the present effect instead of making a new one.
    if (raised == raised_) {
        return;
    }
    raised_ = raised;
    if (!raised) {
        // Qt deletes the installed effect here, so no pointer to it is kept.
        setGraphicsEffect(nullptr);
        return;
    }
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 0x29));
    setGraphicsEffect(shadow);
}

void SectionBoxFrame::setColors(QColor background, std::optional<QColor> border) {
    background_ = background;
    border_ = border;
    update();
}

void SectionBoxFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border_ ? QPen(*border_, 1) : QPen(Qt::NoPen));
    painter.setBrush(background_);
    // The half-pixel inset keeps the 1-wide border inside the widget: at width 100 its centre runs
    // from 0.5 to 99.5, so the stroke covers 0 to 100.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

}  // namespace tarnwell
