// The module's secrets kept by the keyring plug-in in a real Secret Service, across restarts.
#include <gtest/gtest.h>

#include <QStringList>
#include <QUuid>
#include <memory>
#include <optional>

#include "core/platform/platform_channel.h"
#include "core/services/encryption/encryption_service.h"
#include "core/utils/secure_storage.h"
#include "plugin_channel.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodResponse;
using testing::finish;
using testing::KeyringPluginHost;

// The first two are the entries that init() creates; the third is the name under which this test
// asks for a value itself.
const QString kKey = QStringLiteral("ENCRYPTION_KEY");
const QString kIv = QStringLiteral("ENCRYPTION_IV");
const QString kDatabase = QStringLiteral("offline_db_key");

// The plug-in's storage, noting the entries it writes.
class WriteCountingStorage final : public ISecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override { return inner_.read(key); }
    QCoro::Task<void> write(QString key, QString value) override {
        // Noted before the key is moved into the inner call, which may leave it empty.
        written << key;
        return inner_.write(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(QString key) override { return inner_.remove(std::move(key)); }

    QStringList written;

private:
    SecureStorage inner_;
};

// What one start found or made, with the names of the entries it wrote in order.
struct Secrets {
    QString key;
    QString iv;
    QString database;
    QStringList written;
};

// One start of the module: its own messenger and plug-in, a new service, the same keyring.
Secrets startModule() {
    KeyringPluginHost host;
    // Set before the storage and the service are used, because the storage reaches the plug-in
    // through this messenger.
    PlatformChannel::setMessenger(host.messenger());
    auto storage = std::make_shared<WriteCountingStorage>();
    EncryptionService service(storage);
    finish(service.init());
    Secrets secrets;
    // Runs after init() has finished, so on a first start the database entry is the last one
    // written.
    secrets.database = finish(service.readOrCreateValue(kDatabase, 16));
    // Read back through the storage rather than taken from the service. A missing entry turns into
    // an empty string, which the length checks then catch.
    secrets.key = finish(storage->read(kKey)).value_or(QString());
    secrets.iv = finish(storage->read(kIv)).value_or(QString());
    secrets.written = storage->written;
    // The host is destroyed on return, so its messenger is taken out first and no dangling pointer
    // stays behind.
    PlatformChannel::setMessenger(nullptr);
    return secrets;
}

// Decodes the Base64 and checks each character of the text inside: c2hvcnQ= is checked as s, h, o,
// r, t. An empty value passes, so the callers check the length as well.
bool allInAlphabet(const QString& stored) {
    for (QChar character : QString::fromUtf8(QByteArray::fromBase64(stored.toLatin1()))) {
        if (!EncryptionService::kAlphabet.contains(character)) {
            return false;
        }
    }
    return true;
}

class KeyringSecretsTest : public ::testing::Test {
protected:
    // The keyring outlasts the process. Entries left by an interrupted run would make the first
    // start read instead of write, so they are removed before each test as well as after it.
    void SetUp() override { forgetSecrets(); }
    void TearDown() override {
        forgetSecrets();
        PlatformChannel::setMessenger(nullptr);
    }

    static void forgetSecrets() {
        KeyringPluginHost host;
        for (const QString& name : {kKey, kIv, kDatabase}) {
            // Deleting an entry that is not there must also succeed, as is the case on a clean
            // keyring.
            ASSERT_EQ(host.call("delete", Json{{"key", name}}), MethodResponse::success());
        }
    }
};

TEST_F(KeyringSecretsTest, FirstStartCreatesTheSecretsOnceAndLaterStartsReadThemBack) {
    const Secrets first = startModule();
    EXPECT_EQ(first.written, (QStringList{kKey, kIv, kDatabase}));
    // Base64 turns every started group of 3 bytes into 4 characters: 32 bytes make 11 groups and
    // 44 characters, 16 bytes make 6 groups and 24.
    EXPECT_EQ(first.key.size(), 44);
    EXPECT_EQ(first.iv.size(), 24);
    EXPECT_EQ(first.database.size(), 24);
    EXPECT_TRUE(allInAlphabet(first.key)) << first.key.toStdString();
    EXPECT_TRUE(allInAlphabet(first.iv)) << first.iv.toStdString();
    EXPECT_TRUE(allInAlphabet(first.database)) << first.database.toStdString();

    for (int restart = 0; restart < 2; ++restart) {
        const Secrets again = startModule();
        // An empty list shows that the restart only read; equal values alone would not rule out
        // writing them again.
        EXPECT_EQ(again.written, QStringList()) << restart;
        EXPECT_EQ(again.key, first.key) << restart;
        EXPECT_EQ(again.iv, first.iv) << restart;
        EXPECT_EQ(again.database, first.database) << restart;
    }
}

TEST_F(KeyringSecretsTest, EntryAlreadyInTheKeyringIsReturnedUnchanged) {
    // A random name, unknown to forgetSecrets(), so this test deletes its two entries itself at
    // the end.
    const QString name =
        QStringLiteral("secrets_test_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeyringPluginHost host;
    ASSERT_EQ(host.call("write", Json{{"key", name}, {"value", "c2hvcnQ="}}),
              MethodResponse::success());
    PlatformChannel::setMessenger(host.messenger());
    EncryptionService service(std::make_shared<SecureStorage>());
    // The stored text decodes to 5 characters although 32 are asked for: the length applies only
    // when a value is created.
    EXPECT_EQ(finish(service.readOrCreateValue(name, 32)), QStringLiteral("c2hvcnQ="));

    // And one created with length 0 is 64 characters, 88 in Base64, and kept.
    const QString created = finish(service.readOrCreateValue(name + "_long", 0));
    EXPECT_EQ(created.size(), 88);
    // Reads through the channel, past the service, to show that the created value is really in the
    // keyring.
    EXPECT_EQ(host.call("read", Json{{"key", (name + "_long").toStdString()}}),
              MethodResponse::success(created.toStdString()));
    for (const QString& key : {name, name + "_long"}) {
        host.call("delete", Json{{"key", key.toStdString()}});
    }
}

}  // namespace
}  // namespace tarnwell
