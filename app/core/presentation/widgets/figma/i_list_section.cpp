/*
 * Fills a column with the rows a derived class makes, and replaces all of them at each build.
 */
#include "i_list_section.h"

#include <QVBoxLayout>

namespace tarnwell {

IListSection::IListSection(QWidget* parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void IListSection::build() {
    for (QWidget* item : std::as_const(items_)) {
        column_->removeWidget(item);
        item->hide();
        // Deletion waits for the event loop, so a row may start the rebuild from its own handler.
        item->deleteLater();
    }
    items_ = buildItemList(this);
    for (QWidget* item : std::as_const(items_)) {
        column_->addWidget(item);
    }
}

}  // namespace tarnwell
