/*
 * Keeps contacts behind a shared pointer to a const vector, so copies stay cheap and can be
 * recognised as the same sequence by pointer.
 */
#include "property_contacts.h"

#include <QStringList>

namespace tarnwell {

// Delegates to get a real empty vector, because items() dereferences the pointer without a check.
PropertyContacts::PropertyContacts()
    : PropertyContacts(std::vector<ContactWithTypeModel>(), Kind::storedList) {
}

PropertyContacts::PropertyContacts(std::vector<ContactWithTypeModel> contacts, Kind kind)
    : items_(std::make_shared<const std::vector<ContactWithTypeModel>>(std::move(contacts))),
      kind_(kind) {
}

// Two stored contacts print as "[Instance of 'ContactWithTypeModel', Instance of
// 'ContactWithTypeModel']", an empty produced sequence as "()".
QString PropertyContacts::toString() const {
    QStringList texts;
    for (std::size_t index = 0; index < items_->size(); ++index) {
        texts << QStringLiteral("Instance of 'ContactWithTypeModel'");
    }
    const bool produced = kind_ == Kind::producedSequence;
    return (produced ? QStringLiteral("(") : QStringLiteral("[")) + texts.join(QStringLiteral(", "))
           + (produced ? QStringLiteral(")") : QStringLiteral("]"));
}

}  // namespace tarnwell
