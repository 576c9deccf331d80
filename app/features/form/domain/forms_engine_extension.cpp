/*
 * Connects a forms engine to the application's services when a part is opened, and turns its
 * answers into text. The services are resolved first, file storage is then pointed at the stored
 * registration, and the engine is opened last.
 */
#include "forms_engine_extension.h"

#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/file/services/i_file_storage_manager.h"
#include "quillmere/i_form_analytics_service.h"
#include "quillmere/i_local_lookup.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "settings/app_settings_helper.h"

namespace tarnwell {

namespace {

// Dev is asked first, so a build that reports both dev and test runs as dev; one that reports
// neither runs as prod.
quillmere::AppMode currentAppMode() {
    if (AppSettingsHelper::isDevApp()) {
        return quillmere::AppMode::dev;
    }
    if (AppSettingsHelper::isTestApp()) {
        return quillmere::AppMode::test;
    }
    return quillmere::AppMode::prod;
}

}  // namespace

quillmere::ViewBuilder openOv(quillmere::FormsEngine& engine, std::int64_t jobId,
                              const QString& definition, const quillmere::ValueMap& values) {
    std::shared_ptr<IFileStorageManager> files = sl().get<IFileStorageManager>();
    std::shared_ptr<quillmere::ILocalLookup> lookup = sl().get<quillmere::ILocalLookup>();
    std::shared_ptr<quillmere::IFormAnalyticsService> analytics =
        sl().get<quillmere::IFormAnalyticsService>();
    // Must come before open: the files pointer is moved into that call and is empty afterwards. An
    // exception here also leaves the engine unopened.
    files->switchInstance(RegistrationLocalStorage::erpInstanceCode(),
                          RegistrationLocalStorage::userId());
    return engine.open(jobId, definition, currentAppMode(), std::move(analytics), values,
                       std::move(lookup), std::move(files));
}

QString serializedDataOf(const quillmere::FormsEngine& engine) {
    return quillmere::Serialiser::serialize(quillmere::Value(engine.getData()));
}

}  // namespace tarnwell
