#pragma once

#include <QCoroTask>
#include <utility>

#include "core/presentation/utils/detached_task.h"
#include "state_holder.h"

namespace tarnwell {

// A state holder that takes events (a Bloc). Each event starts its handler at once; a handler
// that waits does not hold back the next event. What a handler throws ends that handler and goes
// to the developer log. A state equal to the current one is dropped, unless nothing has been
// emitted yet. The holder must outlive its running handlers.
template <typename Event, typename State>
class Bloc : public StateHolder<State> {
public:
    explicit Bloc(State initial, QObject* parent = nullptr)
        : StateHolder<State>(std::move(initial), StateHolder<State>::Emission::SkipEqualAfterFirst,
                             parent) {}

    void add(Event event) { runDetached(handle(std::move(event))); }

    // Handlers started and not yet finished.
    int runningHandlers() const { return runningHandlers_; }

protected:
    [[nodiscard]] virtual QCoro::Task<void> onEvent(Event event) = 0;

private:
    class Running {
    public:
        explicit Running(int& count) : count_(count) { ++count_; }
        ~Running() { --count_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        int& count_;
    };

    [[nodiscard]] QCoro::Task<void> handle(Event event) {
        const Running running(runningHandlers_);
        co_await onEvent(std::move(event));
    }

    int runningHandlers_ = 0;
};

}  // namespace tarnwell
