/*
 * Runs the loads and taps of the map's health-and-safety layer and reports them as statuses. An
 * event goes through onEvent to its handler, which waits for a use case and then emits through
 * emitStatus. That method drops a status equal to the current one, so the handlers pass through an
 * intermediate status when the same result must reach the views again.
 */
#include "health_and_safety_bloc.h"

#include "core/error/exception.h"

namespace tarnwell {

HealthAndSafetyBloc::HealthAndSafetyBloc(std::shared_ptr<LoadHealthAndSafetyDataUseCase> loadData,
                                         std::shared_ptr<GetHealthAndSafetyByTapUseCase> getByTap)
    : Bloc(HealthAndSafetyState{}), loadData_(std::move(loadData)), getByTap_(std::move(getByTap)) {
}

void HealthAndSafetyBloc::deselectItem() {
    add(HealthAndSafetyDeselectItemEvent{});
}

// Zero is the count before the first selection, so it cannot be claimed. With a count of 1, the
// first call stores 1 and returns true; further calls with 1 return false.
bool HealthAndSafetyBloc::claimSelectionPage(std::uint64_t selection) {
    if (selection == 0 || selection == claimedSelection_) {
        return false;
    }
    claimedSelection_ = selection;
    return true;
}

QCoro::Task<void> HealthAndSafetyBloc::onEvent(HealthAndSafetyEvent event) {
    if (const auto* loadEvent = std::get_if<HealthAndSafetyLoadOnMapEvent>(&event)) {
        co_await load(loadEvent->extent);
    } else if (const auto* tapEvent = std::get_if<HealthAndSafetyOnTapEvent>(&event)) {
        co_await tap(tapEvent->tapBox);
    } else if (std::holds_alternative<HealthAndSafetyOnTapObjectNotFoundEvent>(event)) {
        emitStatus(HealthAndSafetyStatus::onTapObjectNotFound);
    } else {
        // The service keeps its marks and selected record: the record stays highlighted.
        emitStatus(HealthAndSafetyStatus::onItemDeselected);
    }
}

QCoro::Task<void> HealthAndSafetyBloc::load(GeometryExtent extent) {
    emitStatus(HealthAndSafetyStatus::loading);
    // Held by the frame, so that a holder closed and let go meanwhile is not needed to resume.
    const std::shared_ptr<LoadHealthAndSafetyDataUseCase> loadData = loadData_;
    try {
        const LoadHealthAndSafetyDataUseCase::Result loaded =
            co_await loadData->call(LoadHealthAndSafetyDataParams{extent});
        if (loaded.isLeft()) {
            emitStatus(HealthAndSafetyStatus::failure);
            co_return;
        }
        // Another handler may have changed the status during the wait. If an overlapping load has
        // already set onMapLoadedSuccess, this step makes the second success a change; if the
        // status is still loading, it does nothing.
        emitStatus(HealthAndSafetyStatus::loading);
        emitStatus(HealthAndSafetyStatus::onMapLoadedSuccess);
    } catch (const Exception&) {
        emitStatus(HealthAndSafetyStatus::failure);
    }
}

QCoro::Task<void> HealthAndSafetyBloc::tap(GeometryExtent tapBox) {
    const std::shared_ptr<GetHealthAndSafetyByTapUseCase> getByTap = getByTap_;
    try {
        const GetHealthAndSafetyByTapUseCase::Result found =
            co_await getByTap->call(LoadHealthAndSafetyDataParams{tapBox});
        if (found.isLeft()) {
            emitStatus(HealthAndSafetyStatus::failure);
        } else if (!found.right().has_value()) {
            emitStatus(HealthAndSafetyStatus::onTapObjectNotFound);
        } else {
            // Without this step a second hit in a row would find onTapLoadedSuccess already set
            // and be dropped.
            emitStatus(HealthAndSafetyStatus::onTap);
            emitStatus(HealthAndSafetyStatus::onTapLoadedSuccess);
        }
    } catch (const Exception&) {
        emitStatus(HealthAndSafetyStatus::failure);
    }
}

void HealthAndSafetyBloc::emitStatus(HealthAndSafetyStatus status) {
    if (isClosed() || state().status == status) {
        return;
    }
    // Counted after the guard, so a dropped status is no selection, and before emitState, so the
    // views already see the new number when they claim the page.
    if (status == HealthAndSafetyStatus::onTapLoadedSuccess) {
        ++selectionCount_;
    }
    emitState(state().copyWith(status));
}

}  // namespace tarnwell
