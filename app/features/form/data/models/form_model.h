#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// A form definition as the job download delivers it inside each job.
struct FormModel {
    std::int64_t id = 0;
    QString name;
    // The forms engine's definition JSON.
    QString definition;
    QString initialData;
    bool isRequestForChange = false;
    std::optional<std::int64_t> requestForChangeJobId;

    // "id", "name" and "definition" are required; a missing required key or a value of another
    // type throws JsonTypeError. Numbers with a fraction are cut to integers.
    static FormModel fromJson(const Json& json);

    // The same form bound to the job as a request-for-change form.
    FormModel copyWith(std::int64_t jobId) const;
    // A form from the server is a form part exactly when it is a request-for-change form; the
    // initial data is not written.
    StagingFormSchemaCompanion toFormStagingSchemaCompanion() const;

    // Note: only the id and the name take part.
    bool operator==(const FormModel& other) const { return id == other.id && name == other.name; }
};

std::size_t qHash(const FormModel& form, std::size_t seed = 0);

}  // namespace tarnwell
