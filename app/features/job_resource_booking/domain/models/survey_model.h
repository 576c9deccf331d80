#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// One survey of a resource booking.
struct SurveyModel {
    std::optional<QString> surveyName;
    std::optional<QString> surveyId;
    std::optional<QString> surveyType;
    std::optional<QString> surveyStatus;
    std::optional<QString> surveyUrl;

    // Every key text or null, a missing key read as null; anything but an object, or a value
    // of another JSON kind, throws JsonTypeError.
    static SurveyModel fromJson(const Json& json);
    // The five keys in their order, nulls written.
    Json toJson() const;

    bool operator==(const SurveyModel&) const = default;
};

}  // namespace tarnwell
