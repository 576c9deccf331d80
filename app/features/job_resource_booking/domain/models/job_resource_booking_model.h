#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"
#include "generated/offline/enterprise_jobs_registers_properties_tables.h"
#include "quillmere/src/arg_processors/clock.h"
#include "survey_model.h"

namespace tarnwell {

// One officer's booking for work on an enterprise job or a register record, as the server sends
// it and as the details panels show it.
class JobResourceBookingModel : public BusinessDataModel {
public:
    using Clock = quillmere::Clock;

    bool isActive = false;
    std::optional<QString> booking;
    std::optional<DateTime> completedDate;
    // Any JSON values, kept as the server sent them.
    std::optional<Json> documents;
    std::optional<DateTime> dueByDate;
    std::optional<std::int64_t> enterpriseJobId;
    std::optional<QString> officer;
    std::optional<DateTime> plannedDate;
    std::optional<std::int64_t> registerId;
    std::optional<QString> status;
    std::optional<std::vector<SurveyModel>> surveys;

    // "id" and "isActive" required; a key missing or null there, any value of another JSON kind
    // (a survey entry included) or a date text that does not read throws JsonTypeError.
    static JobResourceBookingModel fromJson(const Json& json);
    // A live row. Its documents are not read back: the list is empty. A stored survey text that
    // is not a JSON list of objects throws (FormatException or JsonTypeError).
    static JobResourceBookingModel fromDB(const DB_JobResourceBooking& row);
    // Every row through fromDB, in display order (compareTo); what fromDB throws is thrown.
    static std::vector<JobResourceBookingModel> inDisplayOrder(
        const std::vector<DB_JobResourceBooking>& rows);

    // Display order: completed bookings first, the latest completed first; then by due-by date,
    // earliest first, undated last. Negative when this comes first, positive when the other
    // does, 0 when neither. A strict weak order, so that a < b is compareTo(b) < 0.
    int compareTo(const JobResourceBookingModel& other) const;
    // A completed date strictly before the clock's instant.
    bool isCompletedJob(const Clock& clock = DateTime::now) const;
    bool isUpcomingJob(const Clock& clock = DateTime::now) const { return !isCompletedJob(clock); }

    // The lists as their stored JSON texts; none for none.
    std::optional<QString> documentsText() const;
    std::optional<QString> surveysText() const;
};

}  // namespace tarnwell
