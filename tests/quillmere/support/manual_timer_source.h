/*
 * Hands out timers that belong to the caller while keeping a guarded pointer to each. Advancing
 * the clock repeatedly picks the earliest due timer, sets the time to its due moment and fires it,
 * until none is due by the target. Handlers therefore read the exact due time from nowMs(), and
 * the order of firing is repeatable.
 */
#pragma once

#include <QPointer>
#include <algorithm>
#include <limits>
#include <vector>

#include "quillmere/src/custom_widgets/i_timer_source.h"

namespace quillmere::testing {

// A clock and timers that move only when the test advances them. Timers due at the same
// moment fire in the order they were started.
class ManualTimerSource final : public ITimerSource {
public:
    explicit ManualTimerSource(qint64 startMs = 1'700'000'000'000) : nowMs_(startMs) {}

    qint64 nowMs() const override { return nowMs_; }

    std::unique_ptr<IControlTimer> makeTimer(Repeat repeat, Precision precision) override {
        auto timer = std::make_unique<ManualTimer>(*this, repeat == Repeat::periodic);
        lastPrecision = precision;
        // Holds no ownership: when the caller deletes the timer this entry turns null, and prune()
        // drops it.
        timers_.push_back(timer.get());
        return timer;
    }

    // Moves the clock on by the given time, firing every timer that falls due on the way.
    void advance(qint64 ms) {
        const qint64 target = nowMs_ + ms;
        // The next timer is looked up afresh each round, so timers started, stopped or deleted by
        // a handler are taken into account. Advancing by 100 with a periodic timer of 30 fires it
        // at 30, 60 and 90, then leaves the clock at 100.
        while (ManualTimer* next = nextDue(target)) {
            nowMs_ = next->dueMs;
            next->fire();
        }
        nowMs_ = target;
    }

    int activeTimers() const {
        // Must come first, as the count dereferences every pointer left in the list.
        prune();
        return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                              [](const auto& timer) { return timer->isActive(); }));
    }

    Precision lastPrecision = Precision::coarse;

private:
    class ManualTimer final : public IControlTimer {
    public:
        ManualTimer(ManualTimerSource& source, bool periodic)
            : source_(source), periodic_(periodic) {}

        void start(int intervalMs) override {
            intervalMs_ = std::max(0, intervalMs);
            // Starting a running timer again replaces its due time, and its new number puts it
            // behind timers already set for the same moment.
            dueMs = source_.nowMs_ + intervalMs_;
            order = ++source_.started_;
            active_ = true;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }

        void fire() {
            if (periodic_) {
                // A zero period still moves time on, so advance() ends.
                dueMs += std::max(1, intervalMs_);
            } else {
                active_ = false;
            }
            // Emitted last, after the timer's state is updated, so a handler that restarts or
            // stops this timer has the final word.
            emit timeout();
        }

        qint64 dueMs = 0;
        quint64 order = 0;

    private:
        // Starting a timer reads the source's clock, so the source must still exist then.
        ManualTimerSource& source_;
        bool periodic_;
        int intervalMs_ = 0;
        bool active_ = false;
    };

    ManualTimer* nextDue(qint64 target) {
        prune();
        ManualTimer* next = nullptr;
        for (const QPointer<ManualTimer>& timer : timers_) {
            // A timer due exactly at the target still fires.
            if (!timer->isActive() || timer->dueMs > target) {
                continue;
            }
            if (!next || timer->dueMs < next->dueMs
                || (timer->dueMs == next->dueMs && timer->order < next->order)) {
                next = timer.data();
            }
        }
        return next;
    }
    void prune() const {
        std::erase_if(timers_, [](const QPointer<ManualTimer>& timer) { return timer.isNull(); });
    }

    qint64 nowMs_;
    quint64 started_ = 0;
    // Mutable because activeTimers() is const yet drops the entries of deleted timers.
    mutable std::vector<QPointer<ManualTimer>> timers_;
};

}  // namespace quillmere::testing
