#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <coroutine>
#include <deque>
#include <optional>

namespace tarnwell {

// Holds the display awake through the desktop's org.freedesktop.ScreenSaver service: Inhibit
// with the application's name on, UnInhibit with its cookie off. Calls run one after another; a
// second on holds it once. Without a bus or the service, or when the service answers an error,
// the display is not held and the first such failure is logged; nothing is thrown.
//
// Note: it must outlive the calls it is given.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT
public:
    ScreenSaverInhibitor(QString applicationName, QDBusConnection bus);

    // Answers whether the display is held afterwards.
    [[nodiscard]] QCoro::Task<bool> setInhibited(bool on);

private:
    // Waits until the calls before have finished.
    struct Turn {
        ScreenSaverInhibitor* inhibitor;
        bool await_ready() const noexcept { return !inhibitor->busy_; }
        void await_suspend(std::coroutine_handle<> waiting) {
            inhibitor->waiting_.push_back(waiting);
        }
        void await_resume() const noexcept {}
    };

    void passTurn();
    [[nodiscard]] QCoro::Task<void> inhibit();
    [[nodiscard]] QCoro::Task<void> uninhibit();
    void reportFailure(const QString& reason);

    QString applicationName_;
    QDBusConnection bus_;
    std::optional<uint> cookie_;
    bool busy_ = false;
    std::deque<std::coroutine_handle<>> waiting_;
    bool failureReported_ = false;
};

}  // namespace tarnwell
