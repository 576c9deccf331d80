/*
 * Ties the window's life to the event loop: the window opens first, then termination signals are
 * connected to its close(), and the loop's exit code is returned.
 */
#include "runner.h"

#include <QApplication>

#include "runner_window.h"
#include "termination_signal_watcher.h"

int runRunner(QApplication& application, std::vector<std::string> arguments) {
    RunnerWindow window(EngineProjectSettings::ForDataFolder(std::move(arguments)));
    if (!window.open(QStringLiteral("Tarnwell"), QPoint(10, 10), QSize(1280, 720))) {
        return 1;
    }
    TerminationSignalWatcher termination;
    QObject::connect(&termination, &TerminationSignalWatcher::terminationRequested, &window,
                     &QWidget::close);
    return application.exec();
}
