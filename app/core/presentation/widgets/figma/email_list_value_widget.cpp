/*
 * Feeds the shared link list with the e-mail link style and a function that turns each value into
 * its mailto address.
 */
#include "email_list_value_widget.h"

#include "contact_address.h"
#include "contact_styles.h"

namespace tarnwell {

EmailListValueWidget::EmailListValueWidget(QStringList values, QString description)
    : LinkListValueWidget(
        std::move(values), std::move(description), ContactStyles::emailListLink,
        [](const QString& value) { return ContactAddress::mailto(value, true); }) {
}

TextStyle EmailListValueWidget::getStyle(const QWidget* context) const {
    // The empty text stands for no particular address; only the style is used.
    return ContactStyles::emailListLink(QString(), context).style;
}

}  // namespace tarnwell
