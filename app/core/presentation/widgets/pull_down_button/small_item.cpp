#include "small_item.h"

#include <QHBoxLayout>

#include "icon_box.h"
#include "menu_action_button.h"

namespace tarnwell {

SmallItem::SmallItem(QIcon icon, QColor color, QColor hoverColor, double textScaleFactor,
                     QWidget* parent)
    : QWidget(parent),
      icon_(new IconBox(std::move(icon), color, IconBox::Form::small, textScaleFactor, this)),
      color_(std::move(color)),
      hoverColor_(std::move(hoverColor)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon_, 0, Qt::AlignCenter);
}

// The colour follows the row's state, which repaints this view when it changes.
void SmallItem::paintEvent(QPaintEvent*) {
    icon_->setColor(MenuActionButton::stateOf(this) ? hoverColor_ : color_);
}

}  // namespace tarnwell
