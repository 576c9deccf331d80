#pragma once

#include <QString>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/write_once.h"

namespace tarnwell {

// The own fields of the record behind a register or enterprise-job location, under one set of
// names, so both pages build their body and title alike.
struct LinkedRecordFields {
    QString group;
    QString type;
    QString subType;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<DateTime> expiryDate;
    std::optional<DateTime> issuedDate;
    std::optional<DateTime> surrenderedDate;

    // What the record's load set, or the empty value before.
    template <typename T>
    static T loaded(const WriteOnce<T>& field) {
        return field.isSet() ? field.get() : T();
    }

    // The type, then " - " and the sub type when there is one.
    QString title() const {
        return subType.isEmpty() ? type : type + QStringLiteral(" - ") + subType;
    }
};

}  // namespace tarnwell
