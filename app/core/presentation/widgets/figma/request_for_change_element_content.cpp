/*
 * Gives the row a real but zero-sized view, so a caller still gets a widget to place.
 */
#include "request_for_change_element_content.h"

#include <QWidget>

namespace tarnwell {

QWidget* RequestForChangeElementContent::build(const QWidget*) const {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("requestForChangeElementContent"));
    empty->setFixedSize(0, 0);
    return empty;
}

}  // namespace tarnwell
