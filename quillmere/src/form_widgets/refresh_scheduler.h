#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <vector>

class QWidget;

namespace quillmere {

class DynamicWidget;

// Refreshes the element views of one form that asked for it, once per event-loop turn: after
// the change deliveries queued before it, outer views before inner ones, each view once however
// often it asked. It also watches the form's window: a resize that changes the device class or
// the orientation hands every view of the form the new size.
class RefreshScheduler final : public QObject {
    Q_OBJECT

public:
    explicit RefreshScheduler(QObject* parent = nullptr);

    void request(DynamicWidget* widget);
    // A view that refreshed by other means needs no turn of its own.
    void withdraw(DynamicWidget* widget);
    bool isPending(const DynamicWidget* widget) const;
    // Runs the pending refreshes now, and those they ask for.
    void flush();

    // Views of the form get the window's size when it changes their device shape.
    void enrol(DynamicWidget* widget);
    void watchWindow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void schedule();
    void windowResized(QSizeF size);

    std::vector<QPointer<DynamicWidget>> pending_;
    std::vector<QPointer<DynamicWidget>> enrolled_;
    QPointer<QWidget> window_;
    bool scheduled_ = false;
};

}  // namespace quillmere
