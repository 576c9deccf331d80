/*
 * Declares the use case that wraps the repository's lookup by code, sharing ownership of the
 * repository.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// A forward declaration is enough for the shared_ptr member, and keeps the repository's header out
// of the files that include this one.
class ErpInstanceRepository;

// The stored ERP instance of a code, if any.
class GetOptionalErpInstanceByCodeUseCase final
    : public UseCase<std::optional<ErpInstance>, QString> {
public:
    explicit GetOptionalErpInstanceByCodeUseCase(std::shared_ptr<ErpInstanceRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString code) override;

private:
    std::shared_ptr<ErpInstanceRepository> repository_;
};

}  // namespace tarnwell
