#pragma once

#include <QObject>
#include <QString>
#include <expected>
#include <functional>
#include <memory>

#include "quillmere/src/custom_widgets/i_timer_source.h"

namespace quillmere {

enum class StopWatchMode { countUp };

// A stopwatch of wall-clock milliseconds: runs, pauses, resumes, resets and can be shifted by a
// preset. While running it publishes the elapsed time every millisecond (Qt's precise timer):
// rawTime at every tick, secondTime and minuteTime when the whole second or minute changes;
// each keeps its latest value for listeners that come later. Once disposed it publishes
// nothing more.
class StopWatchTimer final : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickPeriodMs = 1;
    static inline const QString kAlreadyDisposed =
        QStringLiteral("This instance is already disposed. Please create timer object.");

    explicit StopWatchTimer(std::function<void(qint64)> onChange = {},
                            ITimerSource* timerSource = nullptr, QObject* parent = nullptr);
    ~StopWatchTimer() override;

    StopWatchMode mode() const { return StopWatchMode::countUp; }

    // Nothing while running; else a run begins now.
    void start();
    // False when not running; else the run is added to the accumulated time.
    bool stop();
    // Stops without keeping the current run and brings the time back to the preset.
    void reset();
    // The preset replaces the last one; one that would make the time negative makes it 0.
    void setPresetTime(qint64 milliseconds);
    bool isRunning() const;

    // Ends every timer and publishing. A second call fails with kAlreadyDisposed.
    [[nodiscard]] std::expected<void, QString> dispose();
    bool isDisposed() const { return disposed_; }

    // The latest published values (0 before the first).
    qint64 rawTimeValue() const { return raw_; }
    qint64 secondTimeValue() const { return second_; }
    qint64 minuteTimeValue() const { return minute_; }
    // Elapsed milliseconds now: the current run, the finished runs and the preset.
    qint64 countUpTime() const;

    // hh:mm:ss, each part at least two digits; the hours do not wrap.
    static QString getDisplayTime(qint64 milliseconds);

signals:
    void rawTime(qint64 milliseconds);
    void secondTime(qint64 seconds);
    void minuteTime(qint64 minutes);
    void stopped();
    // Nothing publishes here: a stopwatch counts up without end.
    void ended();
    // At every start and stop, so views can show whether it runs.
    void runningChanged(bool running);

private:
    qint64 runTime() const;
    void tick();
    void publishElapsed(qint64 milliseconds);
    void endRun();

    std::function<void(qint64)> onChange_;
    ITimerSource& timerSource_;
    std::unique_ptr<IControlTimer> timer_;
    qint64 startTime_ = 0;
    qint64 accumulated_ = 0;
    qint64 presetTime_ = 0;
    qint64 raw_ = 0;
    qint64 second_ = 0;
    qint64 minute_ = 0;
    bool disposed_ = false;
};

}  // namespace quillmere
