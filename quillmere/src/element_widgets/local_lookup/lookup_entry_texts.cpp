/*
 * Derives display texts from an entry, telling contacts apart by the entry's runtime type and not
 * by the lookup type.
 */
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_texts.h"

#include "quillmere/src/models/contact_lookup_entry.h"

namespace quillmere {

QString LookupEntryTexts::summary(const LookupEntry& entry) {
    const std::optional<ValueMap>& details = entry.details();
    // Missing details, a missing "Phone" key and a value that is not a list all end as null and
    // give the plain summary. One number does too; two or more add the dots.
    const Value* phones = details ? details->find(QStringLiteral("Phone")) : nullptr;
    const ValueList* numbers = phones ? phones->asList() : nullptr;
    if (numbers && numbers->size() > 1) {
        return entry.summary() + QStringLiteral(", ...");
    }
    return entry.summary();
}

QString LookupEntryTexts::category(const LookupEntry& entry) {
    const auto* contact = dynamic_cast<const ContactLookupEntry*>(&entry);
    return contact ? contact->category() : QString();
}

bool LookupEntryTexts::isContact(const LookupEntry& entry) {
    return dynamic_cast<const ContactLookupEntry*>(&entry) != nullptr;
}

}  // namespace quillmere
