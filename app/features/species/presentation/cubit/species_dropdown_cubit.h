#pragma once

#include <memory>

#include "core/presentation/state/state_holder.h"
#include "features/species/domain/usecases/get_species_list_use_case.h"
#include "features/species/presentation/cubit/species_dropdown_state.h"

namespace tarnwell {

// The species drop-down's state holder. It stays in its initial state: nothing changes it yet.
class SpeciesDropdownCubit final : public StateHolder<SpeciesDropdownState> {
public:
    explicit SpeciesDropdownCubit(std::shared_ptr<GetSpeciesListUseCase> getSpeciesList)
        : StateHolder(SpeciesDropdownInitialState()), getSpeciesList_(std::move(getSpeciesList)) {}

private:
    std::shared_ptr<GetSpeciesListUseCase> getSpeciesList_;
};

}  // namespace tarnwell
