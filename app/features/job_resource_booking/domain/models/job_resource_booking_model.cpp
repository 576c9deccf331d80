/*
 * Builds bookings from server JSON or from database rows, orders them for display and writes their
 * lists back as JSON text. Both sources send their surveys through readSurveys, so stored entries
 * meet the same checks as downloaded ones. inDisplayOrder converts all rows first and then sorts
 * them with compareTo, which rests on the two small comparison helpers.
 */
#include "job_resource_booking_model.h"

#include <algorithm>

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// The array check matters for fromDB, which passes on whatever the stored text parses to. A single
// bad entry throws, so no partial list is returned.
std::vector<SurveyModel> readSurveys(const Json& array) {
    if (!array.is_array()) {
        throw JsonTypeError("The surveys of a booking are not a JSON array");
    }
    std::vector<SurveyModel> surveys;
    surveys.reserve(array.size());
    for (const Json& entry : array) {
        surveys.push_back(SurveyModel::fromJson(entry));
    }
    return surveys;
}

// An earlier instant first: negative, positive or 0 as the three-way comparison is.
int earlierFirst(const DateTime& first, const DateTime& second) {
    const std::strong_ordering order = first.compareTo(second);
    if (order < 0) {
        return -1;
    }
    return order > 0 ? 1 : 0;
}

// The one with a value first; 0 when both or neither have one.
template <typename T>
int presentFirst(const std::optional<T>& first, const std::optional<T>& second) {
    if (first.has_value() == second.has_value()) {
        return 0;
    }
    return first ? -1 : 1;
}

}  // namespace

JobResourceBookingModel JobResourceBookingModel::fromJson(const Json& json) {
    JobResourceBookingModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.booking = json::stringOrNull(json, "booking");
    model.completedDate = json::isoDateTimeOrNull(json, "completedDate");
    // A null list leaves the field unset, which keeps it apart from an empty one: documentsText
    // gives none for the first and "[]" for the second.
    if (const Json* documents = json::arrayOrNull(json, "documents")) {
        model.documents = *documents;
    }
    model.dueByDate = json::isoDateTimeOrNull(json, "dueByDate");
    model.enterpriseJobId = json::integerOrNull(json, "enterpriseJobId");
    model.officer = json::stringOrNull(json, "officer");
    model.plannedDate = json::isoDateTimeOrNull(json, "plannedDate");
    model.registerId = json::integerOrNull(json, "registerId");
    model.status = json::stringOrNull(json, "status");
    if (const Json* surveys = json::arrayOrNull(json, "surveys")) {
        model.surveys = readSurveys(*surveys);
    }
    return model;
}

JobResourceBookingModel JobResourceBookingModel::fromDB(const DB_JobResourceBooking& row) {
    JobResourceBookingModel model;
    model.id = row.id;
    model.isActive = row.isActive;
    model.booking = row.booking;
    model.completedDate = row.completedDate;
    model.dueByDate = row.dueByDate;
    model.enterpriseJobId = row.enterpriseJobId;
    model.officer = row.officer;
    model.plannedDate = row.plannedDate;
    model.registerId = row.registerId;
    model.status = row.status;
    // A NULL column is read as "[]", so a booking from the database has a surveys list even when
    // it is empty, never none.
    model.surveys = readSurveys(json::parse(row.surveys.value_or(QStringLiteral("[]"))));
    model.documents = Json::array();
    return model;
}

std::vector<JobResourceBookingModel> JobResourceBookingModel::inDisplayOrder(
    const std::vector<DB_JobResourceBooking>& rows) {
    std::vector<JobResourceBookingModel> bookings;
    bookings.reserve(rows.size());
    for (const DB_JobResourceBooking& row : rows) {
        bookings.push_back(fromDB(row));
    }
    // The sort is not stable: bookings that compare as 0 may end up in any order among themselves.
    std::ranges::sort(
        bookings, [](const JobResourceBookingModel& first, const JobResourceBookingModel& second) {
            return first.compareTo(second) < 0;
        });
    return bookings;
}

int JobResourceBookingModel::compareTo(const JobResourceBookingModel& other) const {
    if (completedDate && other.completedDate) {
        // The arguments are swapped to put the latest first. With this one completed on 5 May and
        // the other on 3 May, earlierFirst(3 May, 5 May) gives -1, so this one leads. Equal
        // completed dates give 0 without a look at the due-by dates.
        return earlierFirst(*other.completedDate, *completedDate);
    }
    if (completedDate || other.completedDate) {
        return presentFirst(completedDate, other.completedDate);
    }
    // From here on neither booking has a completed date.
    if (dueByDate && other.dueByDate) {
        return earlierFirst(*dueByDate, *other.dueByDate);
    }
    return presentFirst(dueByDate, other.dueByDate);
}

bool JobResourceBookingModel::isCompletedJob(const Clock& clock) const {
    // A completed date still in the future counts as not completed, and so does one equal to the
    // clock's instant. Both sides are taken to UTC before they are compared.
    return completedDate && completedDate->toUtc().isBefore(clock().toUtc());
}

std::optional<QString> JobResourceBookingModel::documentsText() const {
    if (!documents) {
        return std::nullopt;
    }
    return QString::fromStdString(documents->dump());
}

std::optional<QString> JobResourceBookingModel::surveysText() const {
    if (!surveys) {
        return std::nullopt;
    }
    // An empty list is written as "[]"; only a missing one gives none.
    Json array = Json::array();
    for (const SurveyModel& survey : *surveys) {
        array.push_back(survey.toJson());
    }
    return QString::fromStdString(array.dump());
}

}  // namespace tarnwell
