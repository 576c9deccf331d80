#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/erp_instance/data/repositories/erp_instance_repository.h"

namespace tarnwell {

// The stored ERP instance of a code, if any.
class GetOptionalErpInstanceByCodeUseCase final
    : public UseCase<std::optional<ErpInstance>, QString> {
public:
    explicit GetOptionalErpInstanceByCodeUseCase(std::shared_ptr<ErpInstanceRepository> repository)
        : repository_(std::move(repository)) {}

    QCoro::Task<Result> call(QString code) override {
        return repository_->getOptionalByCode(std::move(code));
    }

private:
    std::shared_ptr<ErpInstanceRepository> repository_;
};

}  // namespace tarnwell
