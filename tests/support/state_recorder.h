#pragma once

#include <QMetaObject>
#include <QObject>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/presentation/state/state_holder_base.h"

namespace tarnwell::testing {

// Every state a holder emits from now on, in order, for as long as the recorder lives.
template <typename Holder>
class StateRecorder {
public:
    using State = std::decay_t<decltype(std::declval<const Holder&>().state())>;

    explicit StateRecorder(Holder& holder) : holder_(holder) {
        connection_ = QObject::connect(&holder, &StateHolderBase::stateChanged,
                                       [this] { states.push_back(holder_.state()); });
    }
    ~StateRecorder() { QObject::disconnect(connection_); }
    StateRecorder(const StateRecorder&) = delete;
    StateRecorder& operator=(const StateRecorder&) = delete;

    std::vector<State> states;

private:
    Holder& holder_;
    QMetaObject::Connection connection_;
};

}  // namespace tarnwell::testing
