#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "test_deadline.h"

namespace tarnwell::testing {

// The local server as a child process of a test, on a free port, and the admin calls that
// steer it. Stopped at the latest when destroyed.
class DevServerProcess {
public:
    // The tarnwell-devserver built with the tests.
    DevServerProcess();
    explicit DevServerProcess(QString program, QStringList extraArguments = {});
    ~DevServerProcess();

    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    static QString defaultProgram();

    // Starts it and waits for its port, by default for what is left of the running test's time.
    // Throws std::runtime_error, with what the server wrote to stderr, when it does not come up
    // in time.
    void start(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(remainingTestWaitMs()));
    // SIGTERM, then a kill if it does not end soon after.
    void stop();
    // For a test that ended it another way.
    bool waitForExit(std::chrono::milliseconds timeout);

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    qint64 processId() const { return process_.processId(); }

    // Once it has ended.
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    QString standardError();

    // The admin API; each throws std::runtime_error when the server does not answer as expected.
    // Returns the fault's id.
    int addFault(const nlohmann::ordered_json& fault);
    nlohmann::ordered_json faults() const;
    void clearFaults();
    nlohmann::ordered_json requests() const;
    void clearRequests();
    void reset();
    // Any other admin call, e.g. admin("POST", "/admin/datasets/register/reload"): the body is
    // sent as JSON unless null, and the answer's JSON comes back (null when it has none).
    nlohmann::ordered_json admin(const std::string& method, const std::string& path,
                                 const nlohmann::ordered_json& body = nullptr,
                                 int expectedStatus = 204) const;

private:
    void waitForPort(std::chrono::milliseconds timeout);
    [[noreturn]] void failStart(const QString& reason);

    QString program_;
    QStringList extraArguments_;
    QProcess process_;
    QByteArray standardError_;
    int port_ = 0;
};

}  // namespace tarnwell::testing
