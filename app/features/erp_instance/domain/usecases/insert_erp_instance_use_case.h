#pragma once

#include <memory>

#include "core/domain/usecases/single_entity_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

class ErpInstanceRepository;

// Stores a new ERP instance under its tenant; gives its row id.
class InsertErpInstanceUseCase final
    : public UseCase<std::int64_t, SingleEntityParams<ErpInstance>> {
public:
    explicit InsertErpInstanceUseCase(std::shared_ptr<ErpInstanceRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(SingleEntityParams<ErpInstance> params) override;

private:
    std::shared_ptr<ErpInstanceRepository> repository_;
};

}  // namespace tarnwell
