/*
 * Turns a bundled form definition into an opened demo model: the asset is read as UTF-8 text, then
 * opened with one sample answer in the shared engine, from which the demo page later reads the
 * answers.
 */
#include "form_demo_repository.h"

#include <QFile>

#include "core/error/file_system_exception.h"
#include "core/presentation/assets/app_assets.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/forms_engine_extension.h"

namespace tarnwell {

QString FormDemoRepository::loadJson(const QString& path) {
    const QString file = AppAssets::path(path);
    QFile asset(file);
    if (file.isEmpty() || !asset.open(QIODevice::ReadOnly)) {
        throw FileSystemException(QStringLiteral("The demo form cannot be read"), path);
    }
    return QString::fromUtf8(asset.readAll());
}

Either<AnyFailure, FormBuilderModel> FormDemoRepository::loadFromFile(const QString& path) {
    // Read first, so that an unreadable asset throws before the kept engine is touched.
    const QString definition = loadJson(path);
    std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::singletonFormEngine();
    const quillmere::ValueMap answers{
        {QStringLiteral("email_address"), quillmere::Value(kSampleEmailAddress)}};
    FormBuilderModel model;
    model.builder = openOv(*engine, 0, definition, answers);
    // The ids are fixed here rather than read from a job; the part id equals the 0 given to
    // openOv. values and rawData stay empty.
    model.jobId = 1;
    model.formId = 1;
    model.jobFormPartId = 0;
    model.isFormPart = false;
    model.name = kFormName;
    model.isJobCompleted = false;
    model.isCompleted = false;
    return Right(std::move(model));
}

}  // namespace tarnwell
