#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// One e-mail address of a contact, as the server sends it and as the contact row stores it.
struct ContactEmail {
    std::int64_t emailId = 0;
    QString email;
    // The contact's default address ("default" in JSON).
    bool isDefault = false;
    // UTC when the text carried a zone designator, else local time.
    DateTime lastModifiedOn = DateTime::fromMicrosecondsSinceEpoch(0, true);

    // All four keys are required; a missing key, a value of another type or a date-time that
    // does not read throws. Numbers with a fraction are cut to integers.
    static ContactEmail fromJson(const Json& json);
    // "email_Id", "email", "default", "lastModifiedOn", in that order.
    Json toJson() const;

    bool operator==(const ContactEmail&) const = default;
};

}  // namespace tarnwell
