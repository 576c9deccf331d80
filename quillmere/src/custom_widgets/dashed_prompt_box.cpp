/*
 * Shows an icon and a text centred in a box and paints the fill and border behind them. The
 * constructor builds the row with a starting icon, and a subclass calls applyLook to set the icon,
 * font, colour and spacing for the device.
 */
#include "quillmere/src/custom_widgets/dashed_prompt_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "quillmere/src/font/text_style.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

DashedPromptBox::DashedPromptBox(const QString& text, std::optional<QColor> background,
                                 QWidget* parent)
    : TappableWidget(parent),
      background_(background),
      icon_(new SvgIconView(IconManager::getSpecificSizeIcon(QStringLiteral("add_location_icon"),
                                                             IconManager::kIconS))),
      label_(new QLabel(text)) {
    label_->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    // Equal stretches at both ends keep the icon and text together in the middle.
    row->addStretch(1);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void DashedPromptBox::applyLook(const ViewContext& context, const SvgIcon& icon,
                                const TextStyle& style, QColor textColor) {
    icon_->setIcon(icon);
    label_->setFont(style.toFont(label_->font()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label_->setPalette(palette);
    // The cast relies on the constructor having installed a QHBoxLayout; another kind of layout
    // here would break it.
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setSpacing(qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 4, 6)));
    // The same amount goes above and below, so the content stays centred while the box gets taller
    // on larger layouts.
    const int vertical =
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 24, 36));
    row->setContentsMargins(0, vertical, 0, vertical);
    // A subclass can change border_ directly, which causes no repaint by itself.
    update();
}

void DashedPromptBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (background_) {
        QPainterPath box;
        // The fill uses the border's own radius, so its corners don't show outside the rounded
        // line.
        box.addRoundedRect(QRectF(rect()), border_.radius, border_.radius);
        painter.fillPath(box, *background_);
    }
    // Painted after the fill, which would otherwise cover the dashes.
    border_.paint(painter, QRectF(rect()));
}

}  // namespace quillmere
