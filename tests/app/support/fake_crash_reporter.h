/*
 * Keeps reported errors and log lines in memory, in the order they arrive, for a test to read. The
 * object hands its own address to CrashReporter when built and puts null there when it ends.
 */
#pragma once

#include <QString>
#include <vector>

#include "core/utils/crash_reporter.h"
#include "core/utils/i_crash_reporter.h"

namespace tarnwell::testing {

// Records what is reported; installed as the process-wide reporter while it lives.
class FakeCrashReporter : public ICrashReporter {
public:
    struct Report {
        QString error;
        QString stackTrace;
        QString reason;
    };

    FakeCrashReporter() { CrashReporter::install(this); }
    ~FakeCrashReporter() override { CrashReporter::install(nullptr); }
    // Copying is ruled out because CrashReporter is given this object's address, and a copy's end
    // would also install null.
    FakeCrashReporter(const FakeCrashReporter&) = delete;
    FakeCrashReporter& operator=(const FakeCrashReporter&) = delete;

    void recordError(const QString& error, const QString& stackTrace,
                     const QString& reason) override {
        reports.push_back({error, stackTrace, reason});
    }
    void log(const QString& line) override { lines.push_back(line); }

    std::vector<Report> reports;
    std::vector<QString> lines;
};

}  // namespace tarnwell::testing
