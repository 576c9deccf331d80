/*
 * Turns each call into a state of its own kind; setting a null location still emits a set state,
 * with id 0 and no record.
 */
#include "select_inline_location_cubit.h"

namespace tarnwell {

SelectInlineLocationCubit::SelectInlineLocationCubit()
    : StateHolder(SelectInlineLocationInitState(), Emission::SkipEqualAfterFirst) {
}

void SelectInlineLocationCubit::setLocation(std::shared_ptr<const LocationModel> location) {
    emitState(SelectInlineLocationSetState(std::move(location)));
}

void SelectInlineLocationCubit::clearLocations() {
    emitState(SelectInlineLocationCleartState());
}

void SelectInlineLocationCubit::reset() {
    emitState(SelectInlineLocationResetState());
}

}  // namespace tarnwell
