#include "quillmere/src/element_widgets/track_location_question/record_location_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

namespace {

const QColor kRecordLocationErrorBorder(0xE6, 0x00, 0x60);
const QColor kRecordLocationBorder(0x9D, 0xA2, 0xAF);

}  // namespace

RecordLocationButton::RecordLocationButton(QWidget* parent)
    : TappableWidget(parent),
      icon_(new SvgIconView(IconManager::getSpecificSizeIcon(QStringLiteral("add_location_icon"),
                                                             IconManager::kIconS))),
      label_(new QLabel(kText)) {
    setObjectName(QStringLiteral("recordLocationButton"));
    label_->setTextFormat(Qt::PlainText);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    label_->setPalette(palette);
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void RecordLocationButton::configure(const ViewContext& context, bool holdsError,
                                     bool showsRequiredError) {
    icon_->setIcon(IconManager::getAddLocation(context));
    const TextStyle style =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldL(),
                                       FormEngineTextTheme::BodySemiBoldL(), kTextColor);
    label_->setFont(style.toFont(label_->font()));
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setSpacing(qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 4, 6)));
    const int vertical =
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 24, 36));
    row->setContentsMargins(0, vertical, 0, vertical);
    border_.width = holdsError ? 2 : 1;
    border_.color = showsRequiredError ? kRecordLocationErrorBorder : kRecordLocationBorder;
    border_.radius = 8;
    update();
}

void RecordLocationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), border_.radius, border_.radius);
    painter.fillPath(box, kBackground);
    border_.paint(painter, QRectF(rect()));
}

}  // namespace quillmere
