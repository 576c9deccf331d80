#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

class QWidget;

namespace tarnwell {

// Brings the module's process-wide services up in a fixed order, each step finished before the
// next, and then shows the root view. A step that fails ends the sequence: the failure goes to
// standard error and the process is asked to end, so that no hidden window lingers.
class StartUp {
public:
    static constexpr int kFailedExitCode = 3;

    struct Host {
        QString assetFolder;
        std::function<void(QWidget* rootView)> showRootView;
        std::function<void(int exitCode)> requestExit;
    };

    explicit StartUp(Host host);

    // True when the root view has been shown. The observer hears each step's name before it
    // runs.
    [[nodiscard]] QCoro::Task<bool> run(std::function<void(const QString& step)> observer = {});

private:
    [[nodiscard]] QCoro::Task<void> runStep(int index);
    void fail(const QString& step, const QString& reason);

    Host host_;
    QString supportFolder_;
};

}  // namespace tarnwell
