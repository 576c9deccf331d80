#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// One phone number of a contact, as the server sends it and as the contact row stores it.
struct ContactPhone {
    std::int64_t phoneId = 0;
    QString phoneNumber;
    // The contact's default number ("default" in JSON).
    bool isDefault = false;
    // UTC when the text carried a zone designator, else local time.
    DateTime lastModifiedOn = DateTime::fromMicrosecondsSinceEpoch(0, true);

    // All four keys are required; a missing key, a value of another type or a date-time that
    // does not read throws. Numbers with a fraction are cut to integers.
    static ContactPhone fromJson(const Json& json);
    // "phone_Id", "phoneNumber", "default", "lastModifiedOn", in that order.
    Json toJson() const;

    bool operator==(const ContactPhone&) const = default;
};

}  // namespace tarnwell
