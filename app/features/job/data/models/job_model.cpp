/*
 * Copies a job for separate changes and turns its two stored location texts into one typed model.
 * The texts are parsed into a single JSON object first, which the locations model then reads as a
 * whole.
 */
#include "job_model.h"

#include "core/error/format_exception.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

Json decodedLocations(const QString& text, const QString& what) {
    try {
        return json::parse(text);
    } catch (const FormatException&) {
        throw FormatException(QStringLiteral("The job's ") + what
                              + QStringLiteral(" are not JSON"));
    }
}

}  // namespace

JobModel JobModel::clone() const {
    JobModel copy = *this;
    // The memberwise copy already filled this list; without emptying it, the clones would be added
    // after the copies and every file would appear twice.
    copy.files.clear();
    copy.files.reserve(files.size());
    for (const FileModel& file : files) {
        copy.files.push_back(file.clone());
    }
    return copy;
}

JobLocationsModel JobModel::locations() const {
    Json object = Json::object();
    if (currentLocations && !currentLocations->isEmpty()) {
        object["currentLocations"] =
            decodedLocations(*currentLocations, QStringLiteral("current locations"));
    }
    // Compares the exact text, so "[ ]" with a space is still parsed and passed on as an empty
    // array.
    if (historicLocations && !historicLocations->isEmpty()
        && *historicLocations != QStringLiteral("[]")) {
        object["historicLocations"] =
            decodedLocations(*historicLocations, QStringLiteral("historic locations"));
    }
    // The object built above holds only location keys, so the job's id is added after reading.
    return JobLocationsModel::fromJson(object).copyWith({.jobId = std::optional<qint64>(id)});
}

}  // namespace tarnwell
