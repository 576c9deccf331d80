#pragma once

#include <cstdint>
#include <memory>

#include "core/presentation/state/bloc.h"
#include "features/health_and_safety/presentation/widgets/i_health_and_safety_item_deselector.h"
#include "features/map/features/layers/domain/usecases/get_health_and_safety_by_tap_use_case.h"
#include "features/map/features/layers/domain/usecases/load_health_and_safety_data_use_case.h"
#include "health_and_safety_event.h"
#include "health_and_safety_state.h"

namespace tarnwell {

// The main map's health-and-safety layer: loads the records of the visible extent into the
// dataset service and looks up the record under a tap. The state is a status only; the layer
// views read the records from the service. Handlers run side by side, each emitting in its own
// order. What the data layer throws as an Exception (a database or format fault) ends in failure;
// any other error is not caught and goes to the developer log.
//
// The map screen closes it when it leaves; handlers still waiting then finish without emitting.
class HealthAndSafetyBloc final : public Bloc<HealthAndSafetyEvent, HealthAndSafetyState>,
                                  public IHealthAndSafetyItemDeselector {
public:
    HealthAndSafetyBloc(std::shared_ptr<LoadHealthAndSafetyDataUseCase> loadData,
                        std::shared_ptr<GetHealthAndSafetyByTapUseCase> getByTap);

    // Sends the deselect event.
    void deselectItem() override;

    // How many times onTapLoadedSuccess has been delivered: the selection the views react to.
    std::uint64_t selectionCount() const { return selectionCount_; }
    // True once for each delivered selection: the first of the layer views that react to it
    // opens the record's page, the others leave it as it is.
    bool claimSelectionPage(std::uint64_t selection);

protected:
    [[nodiscard]] QCoro::Task<void> onEvent(HealthAndSafetyEvent event) override;

private:
    [[nodiscard]] QCoro::Task<void> load(GeometryExtent extent);
    [[nodiscard]] QCoro::Task<void> tap(GeometryExtent tapBox);
    void emitStatus(HealthAndSafetyStatus status);

    std::shared_ptr<LoadHealthAndSafetyDataUseCase> loadData_;
    std::shared_ptr<GetHealthAndSafetyByTapUseCase> getByTap_;
    std::uint64_t selectionCount_ = 0;
    std::uint64_t claimedSelection_ = 0;
};

}  // namespace tarnwell
