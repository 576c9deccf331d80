/*
 * Maps the demo's name to its asset key and has the repository open it: "location_signature_photo"
 * becomes "assets/location_signature_photo.json".
 */
#include "start_form_demo_use_case.h"

namespace tarnwell {

StartFormDemoUseCase::StartFormDemoUseCase(std::shared_ptr<IFormDemoRepository> repository)
    : repository_(std::move(repository)) {
}

QCoro::Task<StartFormDemoUseCase::Result> StartFormDemoUseCase::call(QString name) {
    co_return repository_->loadFromFile(fileName(name));
}

QString StartFormDemoUseCase::fileName(const QString& name) {
    return QStringLiteral("assets/") + name + QStringLiteral(".json");
}

}  // namespace tarnwell
