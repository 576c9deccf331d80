#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "features/contact/data/models/contact_email.h"
#include "features/contact/data/models/contact_phone.h"

namespace tarnwell {

// A contact as the details panels show it.
struct ContactModel {
    std::int64_t id = 0;
    std::int64_t erpInstanceId = 0;
    QString fullName;
    std::optional<std::int64_t> recordClassificationId;
    // None when the stored row has no list.
    std::optional<std::vector<ContactPhone>> phoneNumbers;
    std::optional<std::vector<ContactEmail>> emailAddresses;

    bool operator==(const ContactModel&) const = default;
};

}  // namespace tarnwell
