#include "add_adhoc_job_button.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"

namespace tarnwell {

AddAdhocJobButton::AddAdhocJobButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("addAdhocJobButton"));
    setAccessibleName(QStringLiteral("Add job"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    // Raised like the follow button above it.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 0x52));
    setGraphicsEffect(shadow);
    const QString file = AppAssets::path(kIcon);
    icon_ = QFile::exists(file) ? QIcon(file) : QIcon();
}

void AddAdhocJobButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(getAppTheme(this).primaryColor);
    painter.drawEllipse(QRectF(rect()));
    const QRectF box((width() - kIconSide) / 2.0, (height() - kIconSide) / 2.0, kIconSide,
                     kIconSide);
    if (!icon_.isNull()) {
        icon_.paint(&painter, box.toRect());
        return;
    }
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = box.center();
    painter.drawLine(centre - QPointF(7, 0), centre + QPointF(7, 0));
    painter.drawLine(centre - QPointF(0, 7), centre + QPointF(0, 7));
}

}  // namespace tarnwell
