/*
 * Keeps one process-wide pointer to the reporter in use, which is never null because a reporter
 * that does nothing takes the place of a missing one. A caught exception is turned into text at
 * once, on the thread that caught it; while an application object exists, the report itself is
 * made on that object's thread.
 */
#include "crash_reporter.h"

#include <QCoreApplication>
#include <QThread>

#include "core/error/exception.h"

namespace tarnwell {

namespace {

class DroppingCrashReporter final : public ICrashReporter {
public:
    void recordError(const QString&, const QString&, const QString&) override {}
    void log(const QString&) override {}
};

DroppingCrashReporter dropping;
ICrashReporter* installedReporter = &dropping;

}  // namespace

ICrashReporter& CrashReporter::instance() {
    return *installedReporter;
}

void CrashReporter::install(ICrashReporter* reporter) {
    installedReporter = reporter != nullptr ? reporter : &dropping;
}

void CrashReporter::recordException(const std::exception& error, const QString& reason) {
    const auto* exception = dynamic_cast<const Exception*>(&error);
    const QString text =
        exception != nullptr ? exception->toString() : QString::fromUtf8(error.what());
    // The reporter's channel lives on the application's thread: an error met on a worker is
    // reported from there.
    QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        // Text and reason are captured by value, since the exception may be gone when the queued
        // call runs. The reporter is looked up only then, so one installed in the meantime gets
        // the report.
        QMetaObject::invokeMethod(
            application, [text, reason] { instance().recordError(text, {}, reason); },
            Qt::QueuedConnection);
        return;
    }
    instance().recordError(text, {}, reason);
}

}  // namespace tarnwell
