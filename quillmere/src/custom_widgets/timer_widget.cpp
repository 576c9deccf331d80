/*
 * Paints a stopwatch's time as a badge and keeps it current through two signals. The constructor
 * copies the stopwatch's present time and running state, so a badge made mid-run is right before
 * any signal arrives. After that the handlers replace the copies and ask for a repaint only on a
 * change, and paintEvent draws from the copies alone. The stopwatch must not be null, as it is
 * used at once.
 */
#include "quillmere/src/custom_widgets/timer_widget.h"

#include <QPainter>

#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

constexpr double kBadgeRadius = 8;
constexpr int kBadgeFontSize = 16;

}  // namespace

TimerWidget::TimerWidget(std::shared_ptr<StopWatchTimer> stopwatch, const EngineTheme& theme,
                         QWidget* parent)
    : QWidget(parent), stopwatch_(std::move(stopwatch)), runningColor_(theme.colorScheme.error) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QFont badgeFont = font();
    badgeFont.setPixelSize(kBadgeFontSize);
    badgeFont.setBold(true);
    setFont(badgeFont);
    running_ = stopwatch_->isRunning();
    // The formatter is given thousandths of a second, so 75 seconds go in as 75000. showSeconds
    // scales the same way, which keeps its comparison with this text valid.
    text_ = StopWatchTimer::getDisplayTime(stopwatch_->secondTimeValue() * 1000);
    connect(stopwatch_.get(), &StopWatchTimer::secondTime, this, &TimerWidget::showSeconds);
    connect(stopwatch_.get(), &StopWatchTimer::runningChanged, this, &TimerWidget::showRunning);
}

TimerWidget::~TimerWidget() {
    // The badge is the stopwatch's owner here; a stopwatch disposed already is left as it is.
    if (!stopwatch_->isDisposed()) {
        (void)stopwatch_->dispose();
    }
}

QSize TimerWidget::sizeHint() const {
    return {kBoxWidth, kTopSpace + kBoxHeight + kBottomSpace};
}

void TimerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the horizontal position follows the widget's size: at a width of 120 the box starts at
    // 12, always 5 below the top.
    const QRectF box((width() - kBoxWidth) / 2.0, kTopSpace, kBoxWidth, kBoxHeight);
    if (running_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(runningColor_);
        painter.drawRoundedRect(box, kBadgeRadius, kBadgeRadius);
    }
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text_);
}

void TimerWidget::showSeconds(qint64 seconds) {
    const QString text = StopWatchTimer::getDisplayTime(seconds * 1000);
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
}

void TimerWidget::showRunning(bool running) {
    if (running == running_) {
        return;
    }
    running_ = running;
    update();
}

}  // namespace quillmere
