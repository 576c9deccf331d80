#pragma once

#include <memory>

#include "core/presentation/state/state_holder.h"
#include "window_state.h"

class QWidget;

namespace tarnwell {

// Shows and hides every window host below the root that provides it. Every emission counts,
// also of a state equal to the current one: each makes every host look at its page again.
class WindowCubit : public StateHolder<WindowState> {
public:
    WindowCubit();

    void openWindow();
    void closeAllWindows();
    void closeTargetWindow(const RootContainerType& type);

    // The holder provided above the view; nothing when no provider is there.
    static std::shared_ptr<WindowCubit> find(const QWidget* context);
    // As find, but throws std::logic_error when no provider is there.
    static std::shared_ptr<WindowCubit> of(const QWidget* context);
};

}  // namespace tarnwell
