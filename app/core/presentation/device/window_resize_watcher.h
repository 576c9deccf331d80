#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace tarnwell {

// Tells a view when the window it lies in changes size. It follows the view into a new
// window when the view is moved or shown in another one.
class WindowResizeWatcher : public QObject {
    Q_OBJECT
public:
    explicit WindowResizeWatcher(QWidget* view);

signals:
    void windowResized(QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* view_;
    QPointer<QWidget> window_;
};

}  // namespace tarnwell
