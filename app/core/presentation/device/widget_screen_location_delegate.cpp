/*
 * Lays out a single item. Adding a widget ends in addItem(), which stores the item, and
 * setGeometry() later sizes it and derives its top from the window's height. The layout owns the
 * item until takeAt() hands it over.
 */
#include "widget_screen_location_delegate.h"

#include <QWidget>
#include <cmath>

namespace tarnwell {

WidgetScreenLocationDelegate::WidgetScreenLocationDelegate(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

WidgetScreenLocationDelegate::~WidgetScreenLocationDelegate() {
    delete content_;
}

int WidgetScreenLocationDelegate::contentTop(int viewHeight, int contentHeight) {
    // A view of 800 with content of 300 gives 200. Content taller than the view gives a negative
    // top: 400 and 500 give -40.
    return int(std::lround((viewHeight - contentHeight) * 0.4));
}

void WidgetScreenLocationDelegate::addItem(QLayoutItem* item) {
    // One content only: a second one takes the place of the first.
    delete content_;
    content_ = item;
}

QSize WidgetScreenLocationDelegate::sizeHint() const {
    return content_ ? content_->sizeHint() : QSize();
}

QSize WidgetScreenLocationDelegate::minimumSize() const {
    return content_ ? content_->minimumSize() : QSize();
}

QSize WidgetScreenLocationDelegate::contentSize(const QRect& available) const {
    // Laid out within the layout's own constraints, at its preferred size.
    return content_->sizeHint().boundedTo(available.size()).expandedTo(content_->minimumSize());
}

void WidgetScreenLocationDelegate::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (content_ == nullptr) {
        return;
    }
    const QSize size = contentSize(rect);
    const int viewHeight = parentWidget() ? parentWidget()->window()->height() : rect.height();
    content_->setGeometry(
        QRect(QPoint(rect.x(), rect.y() + contentTop(viewHeight, size.height())), size));
}

QLayoutItem* WidgetScreenLocationDelegate::itemAt(int index) const {
    return index == 0 ? content_ : nullptr;
}

QLayoutItem* WidgetScreenLocationDelegate::takeAt(int index) {
    if (index != 0) {
        return nullptr;
    }
    // Clearing content_ keeps the destructor from deleting an item the caller now owns.
    return std::exchange(content_, nullptr);
}

int WidgetScreenLocationDelegate::count() const {
    return content_ ? 1 : 0;
}

}  // namespace tarnwell
