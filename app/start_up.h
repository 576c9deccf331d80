#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

#include "core/platform/support_folder_lock.h"

class QWidget;

namespace tarnwell {

// Brings the module's process-wide services up in a fixed order, each step finished before the
// next, and then shows the root view. A step that fails ends the sequence: the failure goes to
// standard error and the process is asked to end, so that no hidden window lingers. The support
// folder is held for as long as this lives: a start that finds it held by another running
// instance tells the user so, and the process is asked to end once the notice is closed.
class StartUp {
public:
    static constexpr int kFailedExitCode = 3;
    static constexpr int kAlreadyRunningExitCode = 4;
    static inline const QString kAlreadyRunningTitle =
        QStringLiteral("Tarnwell is already running");
    static inline const QString kAlreadyRunningText = QStringLiteral(
        "Tarnwell is already open on this computer. Carry on in its window: a second one would "
        "work on the same data.");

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
    // Throws when another running instance holds the folder.
    void holdSupportFolder();
    void refuseSecondStart();

    Host host_;
    QString supportFolder_;
    std::unique_ptr<SupportFolderLock> folderLock_;
    bool secondStart_ = false;
};

}  // namespace tarnwell
