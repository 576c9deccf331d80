#include "crash_reporter.h"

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
    instance().recordError(text, {}, reason);
}

}  // namespace tarnwell
