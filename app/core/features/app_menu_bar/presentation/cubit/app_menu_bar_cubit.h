#pragma once

#include <memory>

#include "app_menu_bar_state.h"
#include "core/presentation/state/state_holder.h"

namespace tarnwell {

class IAnalyticsService;

// The selected home tab, one for the process, starting at the job list. Every selection is
// recorded and logged, also that of the tab already selected; an equal state changes nothing
// on screen once the holder has emitted at least once.
class AppMenuBarCubit : public StateHolder<AppMenuBarState> {
public:
    explicit AppMenuBarCubit(std::shared_ptr<IAnalyticsService> analytics);

    void menuBarStateChanged(const AppMenuBarState& state);

private:
    std::shared_ptr<IAnalyticsService> analytics_;
};

}  // namespace tarnwell
