/*
 * Draws the bin picture from an SVG asset whose path is resolved once at construction and used
 * both by the existence check and by painting.
 */
#include "form_part_delete_control.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

FormPartDeleteControl::FormPartDeleteControl(std::int64_t jobFormPartId, QWidget* parent)
    : QAbstractButton(parent), jobFormPartId_(jobFormPartId), file_(AppAssets::path(kIcon)) {
    setObjectName(QStringLiteral("formPartDeleteControl"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kIconSize, kIconSize);
}

bool FormPartDeleteControl::hasPicture() const {
    return QFileInfo::exists(file_);
}

void FormPartDeleteControl::paintEvent(QPaintEvent*) {
    QSvgRenderer renderer(file_);
    // A missing or unreadable picture leaves the control blank but still clickable; hasPicture
    // tests only that the file exists, not that it parses.
    if (!renderer.isValid()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(rect()));
}

}  // namespace tarnwell
