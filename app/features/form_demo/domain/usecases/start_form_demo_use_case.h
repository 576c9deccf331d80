#pragma once

#include <QString>
#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/form_demo/domain/repositories/i_form_demo_repository.h"

namespace tarnwell {

// Opens the demonstration form of a name. What the repository throws leaves the call.
class StartFormDemoUseCase final : public UseCase<FormBuilderModel, QString> {
public:
    explicit StartFormDemoUseCase(std::shared_ptr<IFormDemoRepository> repository);

    [[nodiscard]] QCoro::Task<Result> call(QString name) override;

    // The asset key of a demonstration form: "assets/" + name + ".json".
    static QString fileName(const QString& name);

private:
    std::shared_ptr<IFormDemoRepository> repository_;
};

}  // namespace tarnwell
