#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

namespace quillmere {

class StopWatchTimer;
struct EngineTheme;

// The recording-time badge: hh:mm:ss in bold white in a 96 by 44 rounded box, on the theme's
// error colour while the stopwatch runs and clear otherwise, centred at the top of its area.
// It redraws only when the whole second or the running state changes. When it goes, it
// disposes its stopwatch.
class TimerWidget final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBoxWidth = 96;
    static constexpr int kBoxHeight = 44;
    static constexpr int kTopSpace = 5;
    static constexpr int kBottomSpace = 16;

    TimerWidget(std::shared_ptr<StopWatchTimer> stopwatch, const EngineTheme& theme,
                QWidget* parent = nullptr);
    ~TimerWidget() override;

    const QString& shownText() const { return text_; }
    bool showsRunning() const { return running_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSeconds(qint64 seconds);
    void showRunning(bool running);

    std::shared_ptr<StopWatchTimer> stopwatch_;
    QColor runningColor_;
    QString text_;
    bool running_ = false;
};

}  // namespace quillmere
