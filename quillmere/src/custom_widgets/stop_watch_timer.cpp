/*
 * Measures elapsed time as the sum of three parts: the current run (now minus its start), the
 * finished runs and a preset. The periodic timer only triggers publishing and is never counted, so
 * late ticks lose no time. Ticks, resets and preset changes all pass through one publishing step,
 * which falls silent after disposal.
 */
#include "quillmere/src/custom_widgets/stop_watch_timer.h"

#include "quillmere/src/custom_widgets/qt_timer_source.h"

namespace quillmere {

namespace {

constexpr qint64 kWatchMsPerSecond = 1000;
constexpr qint64 kWatchMsPerMinute = 60 * kWatchMsPerSecond;
constexpr qint64 kWatchMsPerHour = 60 * kWatchMsPerMinute;

QString twoDigitPart(qint64 part) {
    return QString::number(part).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

StopWatchTimer::StopWatchTimer(std::function<void(qint64)> onChange, ITimerSource* timerSource,
                               QObject* parent)
    : QObject(parent),
      onChange_(std::move(onChange)),
      timerSource_(timerSource ? *timerSource : QtTimerSource::shared()) {
}

StopWatchTimer::~StopWatchTimer() = default;

void StopWatchTimer::start() {
    if (disposed_ || isRunning()) {
        return;
    }
    startTime_ = timerSource_.nowMs();
    if (!timer_) {
        // Made at the first start and reused by later ones; connecting again at each start would
        // run tick several times per timeout.
        timer_ = timerSource_.makeTimer(ITimerSource::Repeat::periodic,
                                        ITimerSource::Precision::precise);
        connect(timer_.get(), &IControlTimer::timeout, this, &StopWatchTimer::tick);
    }
    timer_->start(kTickPeriodMs);
    emit runningChanged(true);
}

bool StopWatchTimer::stop() {
    if (!isRunning()) {
        return false;
    }
    // The run is added before endRun signals, so a listener that asks for countUpTime then gets
    // the full total.
    accumulated_ += timerSource_.nowMs() - startTime_;
    endRun();
    emit stopped();
    return true;
}

void StopWatchTimer::reset() {
    if (disposed_) {
        return;
    }
    if (isRunning()) {
        endRun();
    }
    startTime_ = 0;
    accumulated_ = 0;
    publishElapsed(presetTime_);
}

void StopWatchTimer::setPresetTime(qint64 milliseconds) {
    const qint64 withoutPreset = runTime() + accumulated_;
    // With 5000 ms run so far, a preset of -8000 is stored as -5000, which brings the total to 0.
    presetTime_ = withoutPreset + milliseconds < 0 ? -withoutPreset : milliseconds;
    publishElapsed(countUpTime());
}

bool StopWatchTimer::isRunning() const {
    return timer_ && timer_->isActive();
}

std::expected<void, QString> StopWatchTimer::dispose() {
    if (disposed_) {
        return std::unexpected(kAlreadyDisposed);
    }
    if (isRunning()) {
        endRun();
    }
    // isRunning takes a missing timer as not running, so the getters still work after disposal.
    timer_.reset();
    disposed_ = true;
    return {};
}

qint64 StopWatchTimer::countUpTime() const {
    return runTime() + accumulated_ + presetTime_;
}

QString StopWatchTimer::getDisplayTime(qint64 milliseconds) {
    // 3725000 ms gives 1 hour, 62 % 60 = 2 minutes and 5000 / 1000 = 5 seconds: 01:02:05.
    const qint64 hours = milliseconds / kWatchMsPerHour;
    const qint64 minutes = (milliseconds / kWatchMsPerMinute) % 60;
    const qint64 seconds = (milliseconds % kWatchMsPerMinute) / kWatchMsPerSecond;
    return twoDigitPart(hours) + QLatin1Char(':') + twoDigitPart(minutes) + QLatin1Char(':')
           + twoDigitPart(seconds);
}

qint64 StopWatchTimer::runTime() const {
    return isRunning() ? timerSource_.nowMs() - startTime_ : 0;
}

void StopWatchTimer::tick() {
    publishElapsed(countUpTime());
}

void StopWatchTimer::publishElapsed(qint64 milliseconds) {
    if (disposed_) {
        return;
    }
    raw_ = milliseconds;
    emit rawTime(milliseconds);
    if (onChange_) {
        onChange_(milliseconds);
    }
    // Whole totals, not clock digits: 61500 ms gives second 61 and minute 1. Both start at 0, so
    // neither signals until its total leaves 0.
    const qint64 seconds = milliseconds / kWatchMsPerSecond;
    if (seconds != second_) {
        second_ = seconds;
        emit secondTime(seconds);
    }
    const qint64 minutes = milliseconds / kWatchMsPerMinute;
    if (minutes != minute_) {
        minute_ = minutes;
        emit minuteTime(minutes);
    }
}

void StopWatchTimer::endRun() {
    timer_->stop();
    emit runningChanged(false);
}

}  // namespace quillmere
