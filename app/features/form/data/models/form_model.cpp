/*
 * Reads one downloaded form from JSON and turns it into a staging row. Binding to a job by
 * copyWith comes between the two steps when it is needed, because the row takes its flags and job
 * id from the model as it stands.
 */
#include "form_model.h"

#include <QHash>

#include "core/utils/json_reader.h"

namespace tarnwell {

FormModel FormModel::fromJson(const Json& json) {
    FormModel form;
    form.id = json::requireInteger(json, "id");
    form.name = json::requireString(json, "name");
    form.definition = json::requireString(json, "definition");
    form.initialData = json::stringOrNull(json, "initialData").value_or(QString());
    form.isRequestForChange = json::boolOrNull(json, "isRequestForChange").value_or(false);
    form.requestForChangeJobId = json::integerOrNull(json, "requestForChangeJobId");
    return form;
}

// Works on a copy: form 7 bound to job 42 gives id 7, the flag true and job id 42, while the
// source keeps its values.
FormModel FormModel::copyWith(std::int64_t jobId) const {
    FormModel copy = *this;
    copy.isRequestForChange = true;
    copy.requestForChangeJobId = jobId;
    return copy;
}

StagingFormSchemaCompanion FormModel::toFormStagingSchemaCompanion() const {
    StagingFormSchemaCompanion values;
    values.id = id;
    values.name = name;
    values.definition = definition;
    values.isFormPart = isRequestForChange;
    values.isRequestForChange = isRequestForChange;
    values.requestForChangeJobId = requestForChangeJobId;
    return values;
}

// Uses only fields that operator== compares. A further field hashed here alone would give equal
// forms different hashes and break lookups in hash containers.
std::size_t qHash(const FormModel& form, std::size_t seed) {
    return (::qHash(form.id, seed) ^ ::qHash(form.name, seed));
}

}  // namespace tarnwell
