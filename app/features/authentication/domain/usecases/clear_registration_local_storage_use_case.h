#pragma once

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"

namespace tarnwell {

// Removes the stored registration context; an error of the settings store reaches the caller.
class ClearRegistrationLocalStorageUseCase : public UseCase<Unit, NoParams> {
public:
    [[nodiscard]] QCoro::Task<Result> call(NoParams) override;
};

}  // namespace tarnwell
