#pragma once

#include <QWidget>

namespace quillmere {

// A widget whose taps (a left press and release inside it) outside any child that takes them
// signal tapped while it is tappable; it shows a click cursor then and takes no focus.
class TappableWidget : public QWidget {
    Q_OBJECT

public:
    explicit TappableWidget(QWidget* parent = nullptr);

    void setTappable(bool tappable);
    bool isTappable() const { return tappable_; }

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool tappable_ = true;
    bool pressed_ = false;
};

}  // namespace quillmere
