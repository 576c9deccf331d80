/*
 * Paints a plain rounded panel with a pin marker over it, standing for a chosen position. The
 * coordinates given to setPinnedLocation() show only in the tooltip; neither the painting nor the
 * marker's place depends on them. The upright-tablet choice is made once, at construction, and
 * sets both the panel's height and the marker's size.
 */
#include "adhoc_job_location_preview.h"

#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/figma/svg_picture.h"

namespace tarnwell {

namespace {

constexpr int kPreviewHeight = 200;
constexpr int kUprightTabletHeight = 320;
constexpr int kPreviewMarkerSize = 64;
constexpr int kUprightTabletMarkerSize = 72;
constexpr qreal kPreviewRadius = 8;
const QColor kPreviewGround(0xEC, 0xE9, 0xE2);
const QColor kPreviewBorder(0xD6, 0xD2, 0xC8);

}  // namespace

AdhocJobLocationPreview::AdhocJobLocationPreview(bool uprightTablet, QWidget* parent)
    : quillmere::TappableWidget(parent),
      marker_(new SvgPicture(AppAssets::path(kPinMarker),
                             uprightTablet ? kUprightTabletMarkerSize : kPreviewMarkerSize,
                             std::nullopt, this)) {
    setObjectName(QStringLiteral("AdhocJobLocationPreview"));
    setFixedHeight(uprightTablet ? kUprightTabletHeight : kPreviewHeight);
    marker_->setObjectName(QStringLiteral("adhocJobPinMarker"));
}

void AdhocJobLocationPreview::setPinnedLocation(double latitude, double longitude) {
    // Fixed notation with six decimals, so 51.5 reads 51.500000.
    setToolTip(QStringLiteral("%1, %2").arg(latitude, 0, 'f', 6).arg(longitude, 0, 'f', 6));
}

void AdhocJobLocationPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPreviewBorder, 1));
    painter.setBrush(kPreviewGround);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPreviewRadius,
                            kPreviewRadius);
}

void AdhocJobLocationPreview::resizeEvent(QResizeEvent* event) {
    // The marker's tip, at the bottom of its drawing, marks the centre.
    const int size = marker_->width();
    // No layout holds the marker, so it is moved on each resize. At 400 by 200 with a marker of
    // 64, x = 200 - 32 = 168 and y = 100 - 64 = 36, which puts the marker's bottom at 100.
    marker_->move(width() / 2 - size / 2, height() / 2 - size);
    quillmere::TappableWidget::resizeEvent(event);
}

}  // namespace tarnwell
