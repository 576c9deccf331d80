#pragma once

#include "window_state.h"

namespace tarnwell {

// A host whose page is of exactly this type hides; a host with a page of another type shows it.
struct WindowCloseTargetState : WindowState {
    explicit WindowCloseTargetState(RootContainerType type)
        : WindowState(Kind::closeTarget, std::move(type)) {}

    const RootContainerType& type() const { return *targetType(); }
};

}  // namespace tarnwell
