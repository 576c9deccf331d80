/*
 * Turns a button press into a fresh set of shared job parameters and a running request for form
 * definitions. The press reads the registration ids first, then clears and refills the notifier
 * through the static builders, and only then looks for the creation holder above the view. The
 * parameters are therefore in place before the request starts, and both carry the same ERP
 * instance id from a single read.
 */
#include "add_adhoc_job_press_handler.h"

#include <QDebug>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"

namespace tarnwell {

namespace {

// The user id and ERP instance id of the registration; none before the device is registered.
std::optional<std::pair<std::int64_t, std::int64_t>> pressRegistrationIds() {
    if (!RegistrationLocalStorage::isOpen()) {
        return std::nullopt;
    }
    try {
        return std::pair<std::int64_t, std::int64_t>{RegistrationLocalStorage::userId(),
                                                     RegistrationLocalStorage::erpInstanceId()};
    } catch (const std::logic_error&) {
        // A std::logic_error from either getter counts as no registration, so the caller gets both
        // ids or none. Other exceptions pass through to the caller.
        return std::nullopt;
    }
}

}  // namespace

// An empty clock is replaced by DateTime::now, so press() can call now_ without a check.
AddAdhocJobPressHandler::AddAdhocJobPressHandler(
    QWidget* context, std::shared_ptr<AdhocJobParameterNotifier> notifier, Clock now)
    : context_(context),
      notifier_(notifier ? std::move(notifier) : sl().get<AdhocJobParameterNotifier>()),
      now_(now ? std::move(now) : Clock(&DateTime::now)) {
}

QString AddAdhocJobPressHandler::scheduledTimeText(const DateTime& pressTime) {
    // Converted to local time first: a press at 10:00 UTC on a device two hours ahead is written
    // as 12:00.
    return pressTime.toLocal().toIso8601String();
}

Item AddAdhocJobPressHandler::scheduledTimeItem(const DateTime& pressTime) {
    return Item::fromJson(Json{{"Label", kScheduledTimeLabel.toStdString()},
                               {"Value", scheduledTimeText(pressTime).toStdString()},
                               {"ItemType", "DateTime"}});
}

AdhocJobParams AddAdhocJobPressHandler::jobParams(std::int64_t erpInstanceId, std::int64_t userId,
                                                  const DateTime& pressTime) {
    AdhocJobParams params;
    params.erpInstanceId = erpInstanceId;
    params.userId = userId;
    params.detailItems.push_back(scheduledTimeItem(pressTime));
    params.initialFormData = Json::object();
    return params;
}

void AddAdhocJobPressHandler::press() {
    // The map is shown only to a registered device; should it ever not be, nothing starts.
    const std::optional<std::pair<std::int64_t, std::int64_t>> ids = pressRegistrationIds();
    if (!ids) {
        qWarning() << "The add-job button was pressed without a registration; nothing starts";
        return;
    }
    // Cleared only once the ids are known, so a press without a registration leaves the shared
    // parameters as they were.
    notifier_->clearAll();
    const DateTime pressTime = now_();
    // The pair holds the user id first, while jobParams takes the ERP instance id first. Both are
    // std::int64_t, so a swap would compile unnoticed.
    const auto [userId, erpInstanceId] = *ids;
    notifier_->setAdhocJobParams(jobParams(erpInstanceId, userId, pressTime));
    notifier_->setCreationMethod(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
    // context_ becomes null when the view is destroyed. Without a holder only the form request is
    // dropped; the parameters set above stay.
    const std::shared_ptr<CreateAdhocJobCubit> creation =
        context_ ? CreateAdhocJobCubit::of(context_) : nullptr;
    if (!creation) {
        qWarning() << "The add-job button has no adhoc job creation above it";
        return;
    }
    runDetached(creation->getAdhocFormDefinition(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON,
                                                 erpInstanceId));
}

}  // namespace tarnwell
