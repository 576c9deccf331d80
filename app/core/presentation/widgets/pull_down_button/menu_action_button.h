#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarnwell {

// The press-and-hover row every entry sits in. A tap, or a swipe released over the row, shows
// the pressed look and runs `onTap` 100 ms later.
class MenuActionButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTapDelayMs = 100;

    MenuActionButton(std::function<void()> onTap, QColor pressedColor, QColor hoverColor,
                     QWidget* parent = nullptr);

    // The row's layout; the button takes it over.
    void setChild(QWidget* child);
    QWidget* child() const { return child_; }
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }
    void setEnabledForInput(bool enabled) { enabled_ = enabled; }
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

    // What a view inside the row shows: hovered and not pressed.
    static bool stateOf(const QWidget* view);
    // The pressed flag of the row around the view; false outside one.
    static bool pressedOf(const QWidget* view);

signals:
    void stateChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void onSwipe();
    void onSwipeStarted();
    void tapped();
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void showState();

    std::function<void()> onTap_;
    QColor pressedColor_;
    QColor hoverColor_;
    QWidget* child_ = nullptr;
    QTimer tapDelay_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool enabled_ = true;
};

}  // namespace tarnwell
