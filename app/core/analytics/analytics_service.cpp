/*
 * Turns a named event into one line of the developer log. logEvent hands it to writeEvent, which
 * adds the container view on request, lays the caller's parameters over the common ones and logs
 * the text that logLine makes. The common values are read while the event is written, from the
 * screen tracker, the connectivity status, the registration context and the build settings; only
 * the device record is kept between events. An error of type Exception ends in the crash reporter
 * and does not reach the code that logs.
 */
#include "analytics_service.h"

#include <QDebug>
#include <QLoggingCategory>

#include "connectivity_status.h"
#include "core/domain/i_registration_context.h"
#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/dot_env.h"
#include "screen_tracker.h"

Q_LOGGING_CATEGORY(analyticsLog, "tarnwell.analytics")

namespace tarnwell {

namespace {

const QString kUnknown = QStringLiteral("unknown");
const char* const kRegistrationCode = "registration_code";

// An absent text becomes the word null, so a device with neither brand nor model is logged as
// "null - null".
QString textOrNull(const std::optional<QString>& value) {
    return value.value_or(QStringLiteral("null"));
}

// Without an active registration the names are not read at all. With tenant "A" and instance "B"
// the result is "A - B".
QString userOrganisation() {
    const IRegistrationContext& registration = IRegistrationContext::current();
    if (!registration.isActive()) {
        return kUnknown;
    }
    return registration.tenantName() + QStringLiteral(" - ") + registration.erpInstanceName();
}

// No result yet gives "unknown", which keeps it apart from a known lack of network: none is logged
// as "offline" and not under its own name.
QString internetStatus() {
    const std::optional<ConnectivityResult> latest = ConnectivityStatus::latest();
    if (!latest) {
        return kUnknown;
    }
    return *latest == ConnectivityResult::none ? QStringLiteral("offline")
                                               : connectivityResultName(*latest);
}

// Maps and lists as the developer log has always shown them: {key: value, ...}, texts bare.
QString textOf(const Json& value) {
    // Taken out directly, because dump() would put the text in quotes and escape it.
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_object()) {
        QStringList entries;
        for (const auto& [key, entry] : value.items()) {
            entries << QString::fromStdString(key) + QStringLiteral(": ") + textOf(entry);
        }
        return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.is_array()) {
        QStringList entries;
        for (const Json& entry : value) {
            entries << textOf(entry);
        }
        return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    // Numbers, booleans and null, whose JSON text is already the wanted form, such as 3, true or
    // null.
    return QString::fromStdString(value.dump());
}

}  // namespace

AnalyticsService::AnalyticsService(const IPlatform& platform, Orientation orientation)
    : platform_(platform), orientation_(std::move(orientation)) {
}

Json AnalyticsService::commonParameters() {
    // Asked of the platform once and kept, while the other values may change between events and
    // are read each time.
    if (!deviceRecord_) {
        deviceRecord_ = platform_.genericDeviceRecord();
    }
    // Calling an empty std::function throws, so a service made without an orientation source has
    // to be checked here; it logs "unknown".
    const std::optional<QString> orientation =
        orientation_ ? orientation_() : std::optional<QString>();
    return Json{
        {"screen_name", ScreenTracker::currentScreen()},
        {"device_model", textOrNull(deviceRecord_->brand) + QStringLiteral(" - ")
                             + textOrNull(deviceRecord_->model)},
        {"previous_screen", ScreenTracker::previousScreen()},
        {"device_os",
         platform_.operatingSystemName() + QLatin1Char(' ') + platform_.operatingSystemVersion()},
        {"device_orientation", orientation.value_or(kUnknown)},
        {"internet_status", internetStatus()},
        {kRegistrationCode, IRegistrationContext::current().registrationCode().value_or(kUnknown)},
        {"user_organisation", userOrganisation()},
        {"build_id", DotEnv::instance().value(QString::fromLatin1(DotEnv::kBuildId)).value_or("")},
    };
}

QCoro::Task<void> AnalyticsService::logEvent(QString name, Json parameters,
                                             bool addDataContainerState,
                                             const IDataContainerState* context) {
    try {
        writeEvent(name, std::move(parameters), addDataContainerState, context);
    } catch (const Exception& error) {
        // Only Exception and its subtypes are recorded; another type thrown while the event is
        // written is stored in the task and rethrown to whoever awaits it.
        CrashReporter::recordException(error,
                                       QStringLiteral("firebase analytics fail to log an event"));
    }
    // Nothing is awaited here, so this statement is what makes the function a coroutine that can
    // return a task.
    co_return;
}

void AnalyticsService::writeEvent(const QString& name, Json parameters, bool addDataContainerState,
                                  const IDataContainerState* context) {
    // Null, a list or a bare value counts as no parameters, since the keyed write and the merge
    // below need an object.
    if (!parameters.is_object()) {
        parameters = Json::object();
    }
    // The flag alone is not enough, a context must be given too. The view then replaces a
    // "container_view" the caller passed.
    if (addDataContainerState && context != nullptr) {
        parameters["container_view"] = context->containerView();
    }
    // The common values go in first, so the caller wins on a shared key: {"screen_name": "x"}
    // replaces the tracked screen.
    Json event = commonParameters();
    for (const auto& [key, value] : parameters.items()) {
        event[key] = value;
    }
    qCInfo(analyticsLog).noquote() << logLine(name, event);
}

QString AnalyticsService::logLine(const QString& name, const Json& parameters) {
    Json shown = parameters;
    // "unknown" stays readable because it only says that there is no code. Another value, even one
    // the caller put under this key, is masked in the copy.
    if (shown.contains(kRegistrationCode) && shown[kRegistrationCode] != Json(kUnknown)) {
        // The code identifies the device's enrolment; the log is no place for it.
        shown[kRegistrationCode] = "***";
    }
    return QStringLiteral("Event: ") + name + QStringLiteral(", Parameters: ") + textOf(shown);
}

}  // namespace tarnwell
