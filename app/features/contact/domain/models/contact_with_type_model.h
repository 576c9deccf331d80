#pragma once

#include "contact_model.h"

namespace tarnwell {

// A contact with its role in the link that found it (a property, an enterprise job or a
// register).
struct ContactWithTypeModel : ContactModel {
    QString contactType;

    // A copy with the given lists and full name; the other fields kept.
    ContactWithTypeModel copyWith(std::optional<std::vector<ContactEmail>> newEmailAddresses,
                                  std::optional<std::vector<ContactPhone>> newPhoneNumbers,
                                  QString newFullName) const {
        ContactWithTypeModel copy = *this;
        copy.emailAddresses = std::move(newEmailAddresses);
        copy.phoneNumbers = std::move(newPhoneNumbers);
        copy.fullName = std::move(newFullName);
        return copy;
    }

    bool operator==(const ContactWithTypeModel&) const = default;
};

}  // namespace tarnwell
