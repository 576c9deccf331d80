/*
 * Lays an icon and a label side by side between two equal stretches, which keep the pair centred,
 * and paints a filled rounded box with a dashed border behind them. The constructor sets the
 * content and the background; subclasses set font, text colour, spacing and padding through
 * setLook and change the border through editBorder.
 */
#include "quillmere/src/reusable_widgets/dotted_prompt_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "quillmere/src/font/text_style.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

DottedPromptBox::DottedPromptBox(const SvgIcon& icon, const QString& text, const QColor& background,
                                 QWidget* parent)
    : TappableWidget(parent),
      background_(background),
      icon_(new SvgIconView(icon)),
      label_(new QLabel(text)) {
    label_->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

void DottedPromptBox::setLook(const SvgIcon& icon, const TextStyle& style, const QColor& textColor,
                              int gap, int verticalPadding) {
    icon_->setIcon(icon);
    label_->setFont(style.toFont(label_->font()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, textColor);
    label_->setPalette(palette);
    // The cast relies on the constructor having installed a QHBoxLayout; a subclass must not
    // replace the layout.
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setSpacing(gap);
    row->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    update();
}

void DottedPromptBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The fill shares the border's radius, so a changed border keeps its corners filled to match.
    box.addRoundedRect(QRectF(rect()), border_.radius, border_.radius);
    painter.fillPath(box, background_);
    border_.paint(painter, QRectF(rect()));
}

}  // namespace quillmere
