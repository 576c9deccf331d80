// The keyring plug-in with no Secret Service to reach: run with a session bus address that
// leads nowhere.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>
#include <stdexcept>

#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "core/services/encryption/encryption_service.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "plugin_channel.h"
#include "service_locator_functions.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodResponse;
using testing::finish;
using testing::KeyringPluginHost;

// Runs the plug-in, the storage and the service locator against a bus that cannot be reached, and
// expects each layer to report the failure instead of hiding it.
class KeyringUnreachableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a run with a working bus
        // does not write probe entries into a real keyring.
        ASSERT_TRUE(qgetenv("DBUS_SESSION_BUS_ADDRESS").startsWith("unix:path=/nonexistent"))
            << "run with DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";
        PlatformChannel::setMessenger(host_.messenger());
        // The storage instance and the locator are shared by the whole program, so what an earlier
        // test left there is cleared before and after each test.
        SecureStorage::setInstance(nullptr);
        sl().reset();
    }
    void TearDown() override {
        sl().reset();
        SecureStorage::setInstance(nullptr);
        // The fixture's members outlive TearDown, so the messenger is taken out while host_ still
        // exists.
        PlatformChannel::setMessenger(nullptr);
    }

    KeyringPluginHost host_;
};

TEST_F(KeyringUnreachableTest, EveryCallAnswersAnError) {
    const std::string key = "unreachable_" + QUuid::createUuid().toString().toStdString();
    const std::pair<const char*, Json> calls[] = {
        {"write", Json{{"key", key}, {"value", "secret-value-1"}}},
        {"read", Json{{"key", key}}},
        {"delete", Json{{"key", key}}},
    };
    for (const auto& [method, arguments] : calls) {
        const MethodResponse response = host_.call(method, arguments);
        EXPECT_EQ(response.kind(), MethodResponse::Kind::Error) << method << ": " << response;
        // The error must also carry a text, so that a log shows more than a bare code.
        EXPECT_FALSE(response.errorMessage().empty()) << method;
    }
}

TEST_F(KeyringUnreachableTest, NothingIsWrittenInPlainText) {
    // File times can be coarser than the clock. If the test starts at 12:00:05.4, a file stamped
    // 12:00:05 would look older; taking off a second makes the limit 12:00:04.4 and includes it.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    // The random part means that a match can only come from this run's write.
    const std::string value = "plain-" + QUuid::createUuid().toString().toStdString();
    ASSERT_EQ(host_.call("write", Json{{"key", "fallback_probe"}, {"value", value}}).kind(),
              MethodResponse::Kind::Error);
    // A plain-text fallback would have written a settings file in the user's folders.
    for (const auto location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        // Searches all levels below the folder, since a settings file may lie in a subfolder.
        QDirIterator files(QStandardPaths::writableLocation(location), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            // The time check comes first, so older files are not opened or read. Files that cannot
            // be opened are passed over.
            if (files.fileInfo().lastModified() >= start && file.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(file.readAll().contains(QByteArray::fromStdString(value)))
                    << path.toStdString();
            }
        }
    }
}

TEST_F(KeyringUnreachableTest, EncryptionServiceFailsAndIsNeverReady) {
    EncryptionService service(SecureStorage::instance());
    // The storage error has to pass through the service's coroutine unchanged, so that callers see
    // a PlatformException.
    EXPECT_THROW(finish(service.init()), PlatformException);

    injectCoreServiceLocator();
    // The same failure through the locator: waiting must end with the error rather than hang.
    // Afterwards the service still counts as not ready, and get() throws instead of handing out a
    // service without its secrets.
    EXPECT_THROW(finish(sl().waitUntilReady<IEncryptionService>()), PlatformException);
    EXPECT_FALSE(sl().isReady<IEncryptionService>());
    EXPECT_THROW(sl().get<IEncryptionService>(), std::logic_error);
}

}  // namespace
}  // namespace tarnwell
