/*
 * Stacks an icon over a centred title and colours both from the state of the surrounding
 * MenuActionButton. The colour is worked out in paintEvent() and handed to the two child widgets,
 * so it changes only when this view repaints.
 */
#include "medium_item.h"

#include <QLabel>
#include <QVBoxLayout>

#include "icon_box.h"
#include "menu_action_button.h"

namespace tarnwell {

// icon_ reads style.color before style_ moves the style away. Members are initialised in
// declaration order, so icon_ must stay declared above style_.
MediumItem::MediumItem(QIcon icon, QString title, MenuTextStyle style, QColor hoverColor,
                       double textScaleFactor, QWidget* parent)
    : QWidget(parent),
      icon_(new IconBox(std::move(icon), style.color.value_or(Qt::black), IconBox::Form::medium,
                        textScaleFactor, this)),
      title_(new QLabel(this)),
      style_(std::move(style)),
      hoverColor_(std::move(hoverColor)) {
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(style_.toFont(textScaleFactor));
    // The title is cut once, to 200 pixels at any text scale, and not again on resize.
    title_->setText(title_->fontMetrics().elidedText(title, Qt::ElideRight, 200));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(1);
    layout->addStretch();
    layout->addWidget(icon_, 0, Qt::AlignHCenter);
    layout->addWidget(title_);
    layout->addStretch();
}

QColor MediumItem::currentColor() const {
    return MenuActionButton::stateOf(this) ? hoverColor_ : style_.color.value_or(Qt::black);
}

// The colour follows the row's state, which repaints this view when it changes.
void MediumItem::paintEvent(QPaintEvent*) {
    const QColor color = currentColor();
    icon_->setColor(color);
    // Setting the palette asks for a repaint, so doing it unconditionally would keep this view
    // painting without end.
    if (title_->palette().color(QPalette::WindowText) != color) {
        QPalette palette = title_->palette();
        palette.setColor(QPalette::WindowText, color);
        title_->setPalette(palette);
    }
}

}  // namespace tarnwell
