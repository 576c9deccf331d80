#pragma once

#include <utility>

#include "state_holder_base.h"

namespace tarnwell {

// A state holder (a Cubit): it holds one immutable state and emits new ones. Whether a state
// equal to the current one is emitted again is each holder's own rule.
template <typename State>
class StateHolder : public StateHolderBase {
public:
    // SkipEqual drops a state equal to the current one; SkipEqualAfterFirst does so only once
    // the holder has emitted, so its first emission goes out even when it equals the initial
    // state; Always drops nothing.
    enum class Emission { SkipEqual, SkipEqualAfterFirst, Always };

    explicit StateHolder(State initial, Emission emission = Emission::SkipEqual,
                         QObject* parent = nullptr)
        : StateHolderBase(parent), state_(std::move(initial)), emission_(emission) {}

    const State& state() const { return state_; }

protected:
    // Replaces the state and tells the listeners, unless the rule skips an equal state.
    void emitState(State next) {
        if constexpr (requires { next == state_; }) {
            if (skipsEqual() && next == state_) {
                return;
            }
        }
        emitted_ = true;
        state_ = std::move(next);
        emit stateChanged();
    }

private:
    bool skipsEqual() const {
        return emission_ == Emission::SkipEqual
               || (emission_ == Emission::SkipEqualAfterFirst && emitted_);
    }

    State state_;
    Emission emission_;
    bool emitted_ = false;
};

}  // namespace tarnwell
