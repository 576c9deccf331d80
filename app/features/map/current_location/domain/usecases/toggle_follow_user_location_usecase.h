#pragma once

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"

namespace tarnwell {

// The follow toggle as a use case; the location state holder is built with it, though nothing
// calls it. Answers true.
class ToggleFollowUserLocationUsecase : public UseCase<bool, NoParams> {
public:
    [[nodiscard]] QCoro::Task<Result> call(NoParams params) override;
};

}  // namespace tarnwell
