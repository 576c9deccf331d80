#pragma once

#include <QColor>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/custom_widgets/i_timer_source.h"
#include "quillmere/src/custom_widgets/spring_simulation.h"

namespace quillmere {

// A whole-number stepper: a rounded track with a minus button at its left end, a plus button
// at its right end and a round thumb in the middle showing the value, all scaled to fit the
// space it is given. A button press steps once and reports the value. Dragging the thumb past
// a threshold and holding it there counts on, slowly and then fast; those steps only show,
// and reach the callback with the final step when the drag ends beyond the threshold. The
// thumb then springs back to the middle. A disabled stepper takes no input.
class StepperSwipe final : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        qint64 initialValue = 0;
        int firstIncrementDurationMs = 250;
        int secondIncrementDurationMs = 100;
        int speedTransitionLimitCount = 3;
        std::function<void(qint64)> onChanged;
        qint64 maxValue = 0;
        qint64 minValue = 0;
        std::function<void(bool)> onFocusChanged;
        QColor textColor = Qt::white;
        QColor thumbColor;
        QColor iconColor;
    };

    // Beyond these thumb offsets a held thumb counts.
    static constexpr double kThreshold = 0.2637;
    static constexpr int kArmDelayMs = 100;
    static constexpr int kSpringFrameMs = 16;
    static constexpr SpringSimulation::Spring kSpring{.mass = 0.9, .stiffness = 250, .damping = 18};
    // The drawing's own size before it is scaled.
    static constexpr double kDesignWidth = 136;
    static constexpr double kDesignHeight = 40;

    explicit StepperSwipe(Settings settings, ITimerSource* timerSource = nullptr,
                          QWidget* parent = nullptr);
    ~StepperSwipe() override;

    // New settings from a rebuild of the question: the shown value is reset to the given one.
    void reconfigure(Settings settings);
    // Where the timers and clock come from from now on; a hold or spring under way ends.
    void setTimerSource(ITimerSource& source);

    qint64 stepperValue() const { return stepperValue_; }
    // -0.5 to 0.5; the thumb is moved sideways by 1.7 times this of its width.
    double thumbOffset() const { return thumb_; }
    bool isHeld() const { return hold_; }
    bool isDragging() const { return dragging_; }
    QToolButton* minusButton() const { return minus_; }
    QToolButton* plusButton() const { return plus_; }
    // Where the drawing lies, scaled and centred.
    QRectF canvas() const;
    QPointF thumbCentre() const;

    void increment();
    void decrement();
    void incrementWithFocus();
    void decrementWithFocus();

    // The thumb offset that a pointer at this position (inside the control) asks for.
    double offsetFromGlobalPos(QPointF position);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rightOrDownAction();
    void leftOrUpAction();
    void report();
    void onDragStart(QPointF position);
    void onDragUpdate(QPointF position);
    void onDragEnd();
    void cancelDrag();
    void endHold();
    void fastCount();
    void startRepeats();
    void slowTick();
    void fastTick();
    void stepInThumbDirection();
    void springBack(double from);
    void springFrame();
    void stopSpring();
    void setThumb(double offset);
    void placeButtons();
    void followFocus();
    QToolButton* makeButton(const QString& text);

    Settings settings_;
    ITimerSource* timerSource_;
    qint64 stepperValue_;
    double thumb_ = 0;
    double lastDx_ = 0;
    double lastDy_ = 0;
    bool fastCountArmed_ = true;
    bool hold_ = true;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressPosition_;
    int tickCount_ = 0;
    bool reportedFocus_ = false;
    std::unique_ptr<IControlTimer> armTimer_;
    std::unique_ptr<IControlTimer> slowRepeat_;
    std::unique_ptr<IControlTimer> fastRepeat_;
    std::unique_ptr<IControlTimer> springTimer_;
    std::optional<SpringSimulation> spring_;
    qint64 springStartMs_ = 0;
    QToolButton* minus_;
    QToolButton* plus_;
};

}  // namespace quillmere
