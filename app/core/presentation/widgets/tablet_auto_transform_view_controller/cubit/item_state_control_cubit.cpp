/*
 * Broadcasts a refresh as two states emitted back to back, with a lookup that lets a view do
 * without the holder.
 */
#include "item_state_control_cubit.h"

#include "core/presentation/app/top_level_blocs.h"
#include "item_state_control_initial_state.h"
#include "item_state_control_refreshed_state.h"
#include "item_state_control_refreshing_state.h"

namespace tarnwell {

ItemStateControlCubit::ItemStateControlCubit()
    : StateHolder(ItemStateControlInitialState(), Emission::Always) {
}

void ItemStateControlCubit::refreshItemState() {
    emitState(ItemStateControlRefreshingState());
    emitState(ItemStateControlRefreshedState());
}

// A null context, no TopLevelBlocs above it or none holding this cubit all give null, so callers
// must check the result.
std::shared_ptr<ItemStateControlCubit> ItemStateControlCubit::find(const QWidget* context) {
    TopLevelBlocs* blocs = context != nullptr ? TopLevelBlocs::of(context) : nullptr;
    if (blocs == nullptr || !blocs->has<ItemStateControlCubit>()) {
        return nullptr;
    }
    return blocs->get<ItemStateControlCubit>();
}

}  // namespace tarnwell
