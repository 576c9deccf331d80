/*
 * Reads a survey from JSON and writes it back under the same five keys, so the stored text of a
 * booking's surveys can be read again.
 */
#include "survey_model.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

SurveyModel SurveyModel::fromJson(const Json& json) {
    // Checked before any key is read, because readSurveys hands over array entries without looking
    // at their kind.
    if (!json.is_object()) {
        throw JsonTypeError("A survey entry is not a JSON object");
    }
    SurveyModel survey;
    survey.surveyName = json::stringOrNull(json, "surveyName");
    survey.surveyId = json::stringOrNull(json, "surveyId");
    survey.surveyType = json::stringOrNull(json, "surveyType");
    survey.surveyStatus = json::stringOrNull(json, "surveyStatus");
    survey.surveyUrl = json::stringOrNull(json, "surveyUrl");
    return survey;
}

Json SurveyModel::toJson() const {
    Json json = Json::object();
    json["surveyName"] = optionalJson(surveyName);
    json["surveyId"] = optionalJson(surveyId);
    json["surveyType"] = optionalJson(surveyType);
    json["surveyStatus"] = optionalJson(surveyStatus);
    json["surveyUrl"] = optionalJson(surveyUrl);
    return json;
}

}  // namespace tarnwell
