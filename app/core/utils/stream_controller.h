/*
 * Queues events in a shared State and hands them to the one listener from a zero-length timer.
 * add(), listen() and close() each change the State and call scheduleDelivery(), which does
 * nothing until a listener exists. deliver() then empties the queue in order, reports the end once
 * if the stream is closed, and resumes the coroutines waiting in close().
 */
#pragma once

#include <QCoroTask>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tarnwell {

// A single-listener stream: events wait until the listener comes, and each is delivered from
// the event loop, never inside add().
template <typename T>
class StreamController {
public:
    using OnEvent = std::function<void(const T&)>;
    using OnDone = std::function<void()>;

    StreamController() : state_(std::make_shared<State>()) {}

    void add(T event) {
        if (state_->closed) {
            throw std::logic_error("Cannot add an event after the stream was closed");
        }
        state_->pending.push_back(std::move(event));
        scheduleDelivery();
    }

    // Only one listener may ever listen.
    void listen(OnEvent onEvent, OnDone onDone = {}) {
        if (state_->hasListener) {
            throw std::logic_error("The stream has already been listened to");
        }
        state_->hasListener = true;
        state_->onEvent = std::move(onEvent);
        state_->onDone = std::move(onDone);
        // Events added earlier, and a close that came before the listener, are delivered from
        // here.
        scheduleDelivery();
    }

    bool isClosed() const { return state_->closed; }
    bool hasListener() const { return state_->hasListener; }

    // Completes once the listener has been told the stream is done.
    [[nodiscard]] QCoro::Task<void> close() {
        // A QCoro task starts running at the call, so add() refuses events as soon as close() has
        // been called, even if the task is not yet awaited.
        state_->closed = true;
        scheduleDelivery();
        while (!state_->doneDelivered) {
            co_await waitForDelivery();
        }
    }

private:
    struct State {
        std::deque<T> pending;
        OnEvent onEvent;
        OnDone onDone;
        bool hasListener = false;
        bool closed = false;
        bool doneDelivered = false;
        bool deliveryScheduled = false;
        std::vector<std::function<void()>> deliveryWaiters;
    };

    void scheduleDelivery() {
        // One timer serves many events: three add() calls in a row cause a single delivery of all
        // three.
        if (!state_->hasListener || state_->deliveryScheduled) {
            return;
        }
        state_->deliveryScheduled = true;
        // The weak pointer lets the controller be destroyed while a timer is pending; the delivery
        // is then dropped. While deliver() runs, the locked pointer keeps the State alive even if
        // a handler destroys the controller.
        QTimer::singleShot(0, [state = std::weak_ptr<State>(state_)] {
            if (auto alive = state.lock()) {
                deliver(*alive);
            }
        });
    }

    static void deliver(State& state) {
        // Cleared before the handlers run, so that an add() or close() made inside one can
        // schedule another delivery.
        state.deliveryScheduled = false;
        while (!state.pending.empty()) {
            // Taken off the queue before the call, so the handler may add events; the loop picks
            // those up in the same pass.
            T event = std::move(state.pending.front());
            state.pending.pop_front();
            if (state.onEvent) {
                state.onEvent(event);
            }
        }
        if (state.closed && !state.doneDelivered) {
            state.doneDelivered = true;
            if (state.onDone) {
                state.onDone();
            }
        }
        // The list is swapped out first, because a resumed coroutine runs at once and could
        // otherwise change the list being walked.
        for (auto& waiter : std::exchange(state.deliveryWaiters, {})) {
            waiter();
        }
    }

    struct DeliveryAwaiter {
        State& state;
        bool await_ready() const noexcept { return state.doneDelivered; }
        void await_suspend(std::coroutine_handle<> handle) {
            state.deliveryWaiters.push_back([handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };

    // Without a listener this waits until one comes and has been told the stream is done.
    [[nodiscard]] QCoro::Task<void> waitForDelivery() { co_await DeliveryAwaiter{*state_}; }

    std::shared_ptr<State> state_;
};

}  // namespace tarnwell
