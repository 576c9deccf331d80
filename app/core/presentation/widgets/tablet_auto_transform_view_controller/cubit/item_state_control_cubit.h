#pragma once

#include <memory>

#include "core/presentation/state/state_holder.h"
#include "item_state_control_state.h"

class QWidget;

namespace tarnwell {

// Tells the item views below the root to refresh. Every emission counts, so a refresh after a
// refresh is heard again.
class ItemStateControlCubit : public StateHolder<ItemStateControlState> {
public:
    ItemStateControlCubit();

    // Refreshing, then refreshed, within the call.
    void refreshItemState();

    // The holder provided above the view; nothing when no provider is there.
    static std::shared_ptr<ItemStateControlCubit> find(const QWidget* context);
};

}  // namespace tarnwell
