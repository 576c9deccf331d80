#pragma once

#include <memory>

#include "core/presentation/state/state_holder.h"
#include "split_screen_state.h"

class QWidget;

namespace tarnwell {

// Which panels the split screen shows, one for the process. Panel one alone is emitted only when
// it is not already shown; every state with a details host is emitted anew, since it replaces
// the hosts.
class SplitScreenCubit : public StateHolder<SplitScreenState> {
public:
    SplitScreenCubit();

    void displayPanelOneFullScreen();
    void displayPanelOnePanelTwo(std::shared_ptr<IDetailsWidget> panelTwo);
    // The first host goes to panel three, on the right; the second to panel two.
    void displayPanelTwoPanelThree(std::shared_ptr<IDetailsWidget> panelThree,
                                   std::shared_ptr<IDetailsWidget> panelTwo);

    // The holder provided above the view, else the locator's one.
    static std::shared_ptr<SplitScreenCubit> of(const QWidget* context);
};

}  // namespace tarnwell
