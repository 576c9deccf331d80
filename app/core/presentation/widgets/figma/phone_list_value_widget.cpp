/*
 * Supplies the phone style and the "tel" address function to the link list, which does the
 * building; the true flag asks for lower-cased addresses.
 */
#include "phone_list_value_widget.h"

#include "contact_address.h"
#include "contact_styles.h"

namespace tarnwell {

PhoneListValueWidget::PhoneListValueWidget(QStringList values, QString description)
    : LinkListValueWidget(std::move(values), std::move(description), ContactStyles::phoneLinkRun,
                          [](const QString& value) { return ContactAddress::tel(value, true); }) {
}

TextStyle PhoneListValueWidget::getStyle(const QWidget* context) const {
    return ContactStyles::phoneLink(context);
}

}  // namespace tarnwell
