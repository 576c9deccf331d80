#include <signal.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>

#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

using namespace std::chrono_literals;
using testing::DevServerProcess;

struct Finished {
    int exitCode = -1;
    std::string standardError;
};

// For runs that are meant to end on their own.
Finished runToEnd(const QStringList& arguments) {
    QProcess process;
    process.start(DevServerProcess::defaultProgram(), arguments);
    if (!process.waitForFinished(testing::remainingTestWaitMs())) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardError().toStdString()};
}

void writeFile(const QTemporaryDir& dir, const char* name, const std::string& content) {
    std::ofstream(dir.filePath(name).toStdString()) << content;
}

using DevServerProgramTest = RunningDevServerTest;

TEST_F(DevServerProgramTest, AnswersHealthWithItsDatasetsAndBuckets) {
    EXPECT_EQ(server_.baseUrl(), QStringLiteral("http://127.0.0.1:%1").arg(server_.port()));

    auto response = client().Get("/health");

    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(Json::parse(response->body),
              Json::parse(R"({"status":"ok","datasets":["basemap","jobs","organisation"],
                              "buckets":["harrowgate-field-media","harrowgate-attachments"]})"));
}

TEST_F(DevServerProgramTest, AnswersUnknownRoutesWithTheErrorEnvelope) {
    const struct {
        const char* method;
        const char* path;
        int status;
        const char* message;
    } cases[] = {
        {"GET", "/nowhere", 404, "Not found"},
        {"DELETE", "/api/v1/tenants", 404, "Not found"},
        {"GET", "/admin/nothing", 404, "Not found"},
        {"POST", "/health", 405, "Method not allowed"},
    };
    for (const auto& c : cases) {
        httplib::Request request;
        request.method = c.method;
        request.path = c.path;
        auto response = client().send(request);
        ASSERT_TRUE(response) << c.path;
        EXPECT_EQ(response->status, c.status) << c.method << " " << c.path;
        Json expected{
            {"version", "1"}, {"statusCode", c.status}, {"message", c.message}, {"data", nullptr}};
        EXPECT_EQ(Json::parse(response->body), expected) << c.method << " " << c.path;
    }
}

TEST_F(DevServerProgramTest, ListensOnLoopbackAddressOnly) {
    httplib::Client elsewhere("127.0.0.2", server_.port());
    elsewhere.set_connection_timeout(2);
    auto response = elsewhere.Get("/health");
    EXPECT_FALSE(response) << "answered on 127.0.0.2 with " << response->status;
    EXPECT_EQ(response.error(), httplib::Error::Connection);
}

TEST_F(DevServerProgramTest, RefusesAPortAlreadyInUse) {
    const Finished second = runToEnd({"--port", QString::number(server_.port())});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.standardError.find("cannot listen on 127.0.0.1:"), std::string::npos)
        << second.standardError;
}

TEST(DevServerProgramLifeTest, EndsCleanlyOnStopSignals) {
    for (int signal : {SIGTERM, SIGINT}) {
        DevServerProcess server;
        server.start();
        ::kill(static_cast<pid_t>(server.processId()), signal);
        ASSERT_TRUE(server.waitForExit(std::chrono::milliseconds(testing::remainingTestWaitMs())))
            << "signal " << signal;
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(server.exitCode(), 0) << "signal " << signal;
    }
}

TEST(DevServerProgramLifeTest, EndsSoonEvenWithAnIdleKeptAliveConnection) {
    DevServerProcess server;
    server.start();
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    ASSERT_TRUE(client.Get("/health"));

    const auto before = std::chrono::steady_clock::now();
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    ASSERT_TRUE(server.waitForExit(4s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(DevServerProgramLifeTest, ServesTheDataFolderItIsGiven) {
    QTemporaryDir dir;
    writeFile(dir, "tenants.json", "[]");
    writeFile(dir, "basemap.json", "{}");
    DevServerProcess server(DevServerProcess::defaultProgram(), {"--data", dir.path()});
    server.start();

    auto response = httplib::Client("127.0.0.1", server.port()).Get("/health");

    ASSERT_TRUE(response);
    EXPECT_EQ(Json::parse(response->body).at("datasets"), Json::parse(R"(["basemap","tenants"])"));
}

TEST(DevServerProgramLifeTest, BadDataFailsStartupNamingTheFile) {
    QTemporaryDir dir;
    writeFile(dir, "organisation.json", R"({"tenant": {"id": )");
    QTemporaryDir withBadBucket;
    QDir(withBadBucket.path()).mkdir("objects");
    writeFile(withBadBucket, "objects/buckets.json",
              R"({"buckets": [{"name": "api", "region": "eu-west-2"}]})");
    const struct {
        QString folder;
        std::string named;
    } cases[] = {
        {dir.path(), "organisation.json"},
        {dir.filePath("absent"), dir.filePath("absent").toStdString()},
        {withBadBucket.path(), "bucket name 'api'"},
    };
    for (const auto& c : cases) {
        DevServerProcess server(DevServerProcess::defaultProgram(), {"--data", c.folder});
        try {
            server.start();
            ADD_FAILURE() << "started with " << c.folder.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(server.exitCode(), 2);
        EXPECT_NE(server.standardError().toStdString().find(c.named), std::string::npos);
    }
}

TEST(DevServerProgramLifeTest, RefusesBadArgumentsWithUsage) {
    const QStringList cases[] = {
        {},
        {"--data", "/tmp"},
        {"--port"},
        {"--port", "http"},
        {"--port", "8080x"},
        {"--port", "70000"},
        {"--port", "-1"},
        {"--port", "0", "--verbose"},
    };
    for (const auto& arguments : cases) {
        const Finished run = runToEnd(arguments);
        EXPECT_EQ(run.exitCode, 64) << arguments.join(' ').toStdString();
        EXPECT_NE(run.standardError.find("usage: tarnwell-devserver --port N"), std::string::npos)
            << run.standardError;
    }
}

}  // namespace
}  // namespace tarnwell::devserver
