#pragma once

#include <QCoroTask>
#include <memory>
#include <utility>

#include "core/presentation/utils/detached_task.h"
#include "state_holder.h"

namespace tarnwell {

// A state holder that takes events (a Bloc). Each event starts its handler at once; a handler
// that waits does not hold back the next event. What a handler throws ends that handler and goes
// to the developer log. A state equal to the current one is dropped, unless nothing has been
// emitted yet.
//
// A holder owned by a shared_ptr is kept alive by its running handlers, so its owner may let go
// of it while they wait; any other holder must outlive them. Once closed it emits nothing more
// and drops new events, while the handlers already running finish.
template <typename Event, typename State>
class Bloc : public StateHolder<State>, public std::enable_shared_from_this<Bloc<Event, State>> {
public:
    explicit Bloc(State initial, QObject* parent = nullptr)
        : StateHolder<State>(std::move(initial), StateHolder<State>::Emission::SkipEqualAfterFirst,
                             parent) {}

    void add(Event event) {
        if (closed_) {
            return;
        }
        runDetached(handle(this->weak_from_this().lock(), std::move(event)));
    }

    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // Handlers started and not yet finished.
    int runningHandlers() const { return runningHandlers_; }

protected:
    [[nodiscard]] virtual QCoro::Task<void> onEvent(Event event) = 0;

    // As the holder's own, but nothing once closed.
    void emitState(State next) {
        if (!closed_) {
            StateHolder<State>::emitState(std::move(next));
        }
    }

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

    // `self` holds the holder until the handler ends; it is released after `running`.
    [[nodiscard]] QCoro::Task<void> handle(std::shared_ptr<Bloc> self, Event event) {
        static_cast<void>(self);
        const Running running(runningHandlers_);
        co_await onEvent(std::move(event));
    }

    int runningHandlers_ = 0;
    bool closed_ = false;
};

}  // namespace tarnwell
