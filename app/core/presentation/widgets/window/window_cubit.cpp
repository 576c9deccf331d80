/*
 * Turns requests to open or close windows into window states, and finds the holder that emits
 * them. Each request emits a new state, which the listening views weigh against their own page.
 */
#include "window_cubit.h"

#include <stdexcept>

#include "core/presentation/app/top_level_blocs.h"
#include "window_close_all_state.h"
#include "window_close_target_state.h"
#include "window_initial_state.h"
#include "window_opened_state.h"

namespace tarnwell {

// Emitting always matters when a second page is loaded while windows are open: the opened state is
// equal, yet the hosts must look again.
WindowCubit::WindowCubit() : StateHolder(WindowInitialState(), Emission::Always) {
}

void WindowCubit::openWindow() {
    emitState(WindowOpenedState());
}

void WindowCubit::closeAllWindows() {
    emitState(WindowCloseAllState());
}

void WindowCubit::closeTargetWindow(const RootContainerType& type) {
    emitState(WindowCloseTargetState(type));
}

std::shared_ptr<WindowCubit> WindowCubit::find(const QWidget* context) {
    // A null context counts as a missing provider.
    TopLevelBlocs* blocs = context != nullptr ? TopLevelBlocs::of(context) : nullptr;
    if (blocs == nullptr || !blocs->has<WindowCubit>()) {
        return nullptr;
    }
    return blocs->get<WindowCubit>();
}

std::shared_ptr<WindowCubit> WindowCubit::of(const QWidget* context) {
    std::shared_ptr<WindowCubit> cubit = find(context);
    if (!cubit) {
        throw std::logic_error("No WindowCubit is provided above this view");
    }
    return cubit;
}

}  // namespace tarnwell
