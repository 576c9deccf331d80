/*
 * Makes the title view, when one is given, a child of the row.
 */
#include "i_list_item.h"

namespace tarnwell {

IListItem::IListItem(QWidget* title, QWidget* parent) : QWidget(parent), title_(title) {
    if (title_ != nullptr) {
        title_->setParent(this);
    }
}

}  // namespace tarnwell
