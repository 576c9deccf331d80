#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tarnwell {

// Makes a whole view react to taps: a left press released inside the view calls the action.
// The handler belongs to the view.
class TapHandler : public QObject {
    Q_OBJECT
public:
    static TapHandler* install(QWidget* view, std::function<void()> onTap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TapHandler(QWidget* view, std::function<void()> onTap);

    QWidget* view_;
    std::function<void()> onTap_;
    bool pressed_ = false;
};

}  // namespace tarnwell
