#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "contact_email.h"
#include "contact_phone.h"
#include "core/utils/json.h"

namespace tarnwell {

// One record of the "contacts" dataset.
struct ApiContactModel {
    std::int64_t id = 0;
    QString status;
    std::optional<QString> category;
    QString fullName;
    bool isActive = false;
    // None when the record carried no list (or null), empty for an empty list.
    std::optional<std::vector<ContactPhone>> phoneNumber;
    std::optional<std::vector<ContactEmail>> emailAddress;
    std::optional<std::int64_t> recordClassificationId;

    // "id", "status", "fullName" and "isActive" are required; "healthAndSafety" is not kept
    // but must be a text or null. A value of another type, or a list item that does not read,
    // throws.
    static ApiContactModel fromJson(const Json& json);

    bool operator==(const ApiContactModel&) const = default;
};

}  // namespace tarnwell
