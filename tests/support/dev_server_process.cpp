/*
 * Runs the dev server as a child process and steers it over HTTP. start launches it and reads the
 * port from its first line of output; the base URL and the admin calls depend on that port, so
 * start has to succeed before them. A failed start stops the child and throws with its stderr. The
 * admin calls share expectStatus, which turns a failed connection or an unexpected status into an
 * exception.
 */
#include "dev_server_process.h"

#include <httplib.h>
#include <QDeadlineTimer>
#include <stdexcept>

#ifndef TARNWELL_DEVSERVER_PATH
#error "TARNWELL_DEVSERVER_PATH must name the built tarnwell-devserver"
#endif

namespace tarnwell::testing {

namespace {

constexpr int stopGraceMilliseconds = 5000;
const QByteArray listeningPrefix = "listening on 127.0.0.1:";

int portOf(const QByteArray& line) {
    if (!line.startsWith(listeningPrefix)) {
        return 0;
    }
    bool isNumber = false;
    const int port = line.mid(listeningPrefix.size()).trimmed().toInt(&isNumber);
    return isNumber ? port : 0;
}

// The result has to be tested first: without a response there is no status or body to read, only
// an error code.
std::string describe(const std::string& call, const httplib::Result& result) {
    if (!result) {
        return call + ": " + httplib::to_string(result.error());
    }
    return call + ": status " + std::to_string(result->status) + ", " + result->body;
}

// Hands the result back, so callers can read the body without checking it again.
httplib::Result expectStatus(const std::string& call, httplib::Result result, int status) {
    if (!result || result->status != status) {
        throw std::runtime_error("dev server admin call " + describe(call, result));
    }
    return result;
}

}  // namespace

DevServerProcess::DevServerProcess() : DevServerProcess(defaultProgram()) {
}

DevServerProcess::DevServerProcess(QString program, QStringList extraArguments)
    : program_(std::move(program)), extraArguments_(std::move(extraArguments)) {
}

DevServerProcess::~DevServerProcess() {
    stop();
}

QString DevServerProcess::defaultProgram() {
    return QStringLiteral(TARNWELL_DEVSERVER_PATH);
}

void DevServerProcess::start(std::chrono::milliseconds timeout) {
    // Port 0 lets the system choose a free port, so servers of tests running in parallel do not
    // collide.
    process_.start(program_, QStringList{"--port", "0"} + extraArguments_);
    if (!process_.waitForStarted(static_cast<int>(timeout.count()))) {
        failStart(process_.errorString());
    }
    waitForPort(timeout);
}

void DevServerProcess::waitForPort(std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    // Waits for a whole line, because output can arrive in pieces and half a port number would
    // still parse as a number.
    while (!process_.canReadLine()) {
        if (process_.state() != QProcess::Running) {
            failStart(QStringLiteral("it exited with code %1").arg(process_.exitCode()));
        }
        if (deadline.hasExpired()) {
            failStart(QStringLiteral("no port announced within %1 ms").arg(timeout.count()));
        }
        // Returns early on new output or on exit; the loop then checks again which of them it was.
        process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    const QByteArray line = process_.readLine();
    port_ = portOf(line);
    if (port_ == 0) {
        failStart(QStringLiteral("it announced '%1'").arg(QString::fromUtf8(line.trimmed())));
    }
}

void DevServerProcess::failStart(const QString& reason) {
    // Stopping first leaves no child behind and lets the message include what the server wrote to
    // stderr while ending.
    stop();
    throw std::runtime_error(QStringLiteral("%1 did not start: %2; stderr: %3")
                                 .arg(program_, reason, standardError())
                                 .toStdString());
}

void DevServerProcess::stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(stopGraceMilliseconds)) {
        process_.kill();
        // A kill cannot be ignored, but the process still has to be waited for before its QProcess
        // is destroyed.
        process_.waitForFinished();
    }
}

bool DevServerProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The state is checked first because waitForFinished returns false for a process that has
    // already ended.
    return process_.state() == QProcess::NotRunning
           || process_.waitForFinished(static_cast<int>(timeout.count()));
}

QString DevServerProcess::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QString DevServerProcess::standardError() {
    // Reading empties the buffer of QProcess, so the text is collected in a member and each call
    // returns everything so far, not just the new part.
    standardError_ += process_.readAllStandardError();
    return QString::fromUtf8(standardError_);
}

int DevServerProcess::addFault(const nlohmann::ordered_json& fault) {
    httplib::Client client("127.0.0.1", port_);
    auto result = expectStatus("POST /admin/faults",
                               client.Post("/admin/faults", fault.dump(), "application/json"), 201);
    // A missing or non-numeric id throws a JSON exception here, not the runtime_error of
    // expectStatus.
    return nlohmann::ordered_json::parse(result->body).at("id").get<int>();
}

nlohmann::ordered_json DevServerProcess::faults() const {
    httplib::Client client("127.0.0.1", port_);
    auto result = expectStatus("GET /admin/faults", client.Get("/admin/faults"), 200);
    return nlohmann::ordered_json::parse(result->body);
}

void DevServerProcess::clearFaults() {
    httplib::Client client("127.0.0.1", port_);
    expectStatus("DELETE /admin/faults", client.Delete("/admin/faults"), 204);
}

nlohmann::ordered_json DevServerProcess::requests() const {
    httplib::Client client("127.0.0.1", port_);
    auto result = expectStatus("GET /admin/requests", client.Get("/admin/requests"), 200);
    return nlohmann::ordered_json::parse(result->body);
}

void DevServerProcess::clearRequests() {
    httplib::Client client("127.0.0.1", port_);
    expectStatus("DELETE /admin/requests", client.Delete("/admin/requests"), 204);
}

void DevServerProcess::reset() {
    httplib::Client client("127.0.0.1", port_);
    expectStatus("POST /admin/reset", client.Post("/admin/reset"), 204);
}

nlohmann::ordered_json DevServerProcess::admin(const std::string& method, const std::string& path,
                                               const nlohmann::ordered_json& body,
                                               int expectedStatus) const {
    httplib::Client client("127.0.0.1", port_);
    httplib::Request request;
    request.method = method;
    request.path = path;
    // A null body sends neither content nor a content type; an empty object is not null and is
    // sent as {}.
    if (!body.is_null()) {
        request.body = body.dump();
        request.set_header("Content-Type", "application/json");
    }
    auto result = expectStatus(method + " " + path, client.send(request), expectedStatus);
    // Parsing an empty text would throw, so an answer without a body, such as a 204, becomes a
    // null value.
    return result->body.empty() ? nlohmann::ordered_json()
                                : nlohmann::ordered_json::parse(result->body);
}

}  // namespace tarnwell::testing
