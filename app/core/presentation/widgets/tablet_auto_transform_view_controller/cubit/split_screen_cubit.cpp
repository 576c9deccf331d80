/*
 * Turns requests to show panels into states that carry the visibility flags and the details hosts.
 * Listeners hear each emission, even of a kind already held, so the one filter against repeats is
 * the check in displayPanelOneFullScreen.
 */
#include "split_screen_cubit.h"

#include "core/presentation/app/top_level_blocs.h"
#include "split_screen_display_panel_one_full_screen_state.h"
#include "split_screen_display_panel_one_panel_two_state.h"
#include "split_screen_display_panel_two_panel_three_state.h"
#include "split_screen_initial_state.h"

namespace tarnwell {

SplitScreenCubit::SplitScreenCubit() : StateHolder(SplitScreenInitialState(), Emission::Always) {
}

void SplitScreenCubit::displayPanelOneFullScreen() {
    // The initial state has a kind of its own, so a first call from there still emits.
    if (state().kind() == SplitScreenState::Kind::panelOneFullScreen) {
        return;
    }
    emitState(SplitScreenDisplayPanelOneFullScreenState());
}

void SplitScreenCubit::displayPanelOnePanelTwo(std::shared_ptr<IDetailsWidget> panelTwo) {
    emitState(SplitScreenDisplayPanelOnePanelTwoState(std::move(panelTwo)));
}

void SplitScreenCubit::displayPanelTwoPanelThree(std::shared_ptr<IDetailsWidget> panelThree,
                                                 std::shared_ptr<IDetailsWidget> panelTwo) {
    // Panel three's host comes first here; both have one type, so a swap would compile unnoticed.
    emitState(
        SplitScreenDisplayPanelTwoPanelThreeState(std::move(panelThree), std::move(panelTwo)));
}

std::shared_ptr<SplitScreenCubit> SplitScreenCubit::of(const QWidget* context) {
    if (TopLevelBlocs* blocs = context != nullptr ? TopLevelBlocs::of(context) : nullptr) {
        return blocs->get<SplitScreenCubit>();
    }
    return sl().get<SplitScreenCubit>();
}

}  // namespace tarnwell
