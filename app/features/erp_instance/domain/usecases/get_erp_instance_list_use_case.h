#pragma once

#include <memory>
#include <vector>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

class ErpInstanceRepository;

// The ERP instances the signed-in account may register with, in the picker's order.
class GetErpInstanceListUseCase final : public UseCase<std::vector<ErpInstance>, NoParams> {
public:
    explicit GetErpInstanceListUseCase(std::shared_ptr<ErpInstanceRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(NoParams) override;

private:
    std::shared_ptr<ErpInstanceRepository> repository_;
};

}  // namespace tarnwell
