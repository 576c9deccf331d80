#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/json.h"

namespace tarnwell {

// One adhoc form definition of the adhoc form dataset: what adhoc jobs and additional form parts
// are made from.
struct AdhocFormModel {
    // Also the id of the form row made from it.
    std::int64_t id = 0;
    QString name;
    QString adhocFormKey;
    // The forms engine's definition JSON, stored as the form row's definition.
    QString orvaleDefinition;
    std::int64_t version = 0;
    bool isAdhocJobForm = false;

    // All six keys are required; a missing key or a value of another type throws
    // JsonTypeError. Numbers with a fraction are cut to integers.
    static AdhocFormModel fromJson(const Json& json);
    // "AdhocFormModel{id: …, name: …, adhocFormKey: …, orvaleDefinition: …, version: …}".
    QString toString() const;

    bool operator==(const AdhocFormModel&) const = default;
};

}  // namespace tarnwell
