#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/presentation/json_output_definition_mapper/item.h"
#include "core/utils/date_time.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"

namespace tarnwell {

class AdhocJobParameterNotifier;

// The map's add-job button: starts a new adhoc job afresh (the shared parameters cleared and
// filled with the registration's ids and the press's time) and asks for the form definitions on
// the creation holder above the map, without waiting. Without a registration it does nothing.
class AddAdhocJobPressHandler {
public:
    using Clock = std::function<DateTime()>;

    static inline const QString kScheduledTimeLabel = QStringLiteral("Scheduled Time");

    // context: the map screen's view; none for the notifier or the clock: the locator's and the
    // local time.
    explicit AddAdhocJobPressHandler(QWidget* context,
                                     std::shared_ptr<AdhocJobParameterNotifier> notifier = nullptr,
                                     Clock now = nullptr);

    void press();

    // Local time without a zone: milliseconds always, microseconds only when there are any.
    static QString scheduledTimeText(const DateTime& pressTime);
    // The "Scheduled Time" line of the new job's details.
    static Item scheduledTimeItem(const DateTime& pressTime);
    static AdhocJobParams jobParams(std::int64_t erpInstanceId, std::int64_t userId,
                                    const DateTime& pressTime);

private:
    QPointer<QWidget> context_;
    std::shared_ptr<AdhocJobParameterNotifier> notifier_;
    Clock now_;
};

}  // namespace tarnwell
