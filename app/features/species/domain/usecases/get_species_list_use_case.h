#pragma once

#include <memory>
#include <vector>

#include "core/domain/usecases/use_case.h"
#include "features/species/domain/models/species_dropdown_model.h"
#include "features/species/domain/usecases/get_species_list_param.h"

namespace tarnwell {

class SpeciesBusinessDataService;

// The species of the drop-down. Nothing asks for it yet: it holds the species service and
// gives an empty list.
class GetSpeciesListUseCase final
    : public UseCase<std::vector<SpeciesDropdownModel>, GetSpeciesListParam> {
public:
    explicit GetSpeciesListUseCase(std::shared_ptr<SpeciesBusinessDataService> species)
        : species_(std::move(species)) {}

    [[nodiscard]] QCoro::Task<Result> call(GetSpeciesListParam) override {
        co_return Result(Right(std::vector<SpeciesDropdownModel>()));
    }

private:
    std::shared_ptr<SpeciesBusinessDataService> species_;
};

}  // namespace tarnwell
