/*
 * Drives SecureStorage over a platform channel against a fake keyring plugin in the same process.
 * A call on the storage becomes a method call with JSON arguments, the router carries it to the
 * plugin if a test has created one, and the answer or error comes back through the awaited task.
 * The messenger and the shared storage handle are global state, so the fixture sets them before
 * each test and clears them afterwards.
 */
#include "core/utils/secure_storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "message_router.h"
#include "support/fake_keyring_plugin.h"
#include "support/printers.h"
#include "tarnwell_channel/method_channel.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using channel::Json;
using testing::FakeKeyringPlugin;
using testing::finish;

class SecureStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SecureStorage::setInstance(nullptr);
        // Only the route is set up here. Each test creates the plugin itself, which lets one test
        // run without any.
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        SecureStorage::setInstance(nullptr);
        // Cleared before router_ is destroyed with the fixture, so that the channel does not keep
        // a messenger that belonged to it.
        PlatformChannel::setMessenger(nullptr);
    }

    engine::MessageRouter router_;
    SecureStorage storage_;
};

TEST_F(SecureStorageTest, ReadsWritesAndDeletesThroughThePlugin) {
    FakeKeyringPlugin plugin(router_.messenger());
    EXPECT_EQ(finish(storage_.read(QStringLiteral("ENCRYPTION_KEY"))), std::nullopt);
    finish(storage_.write(QStringLiteral("ENCRYPTION_KEY"), QStringLiteral("a2V5")));
    EXPECT_EQ(finish(storage_.read(QStringLiteral("ENCRYPTION_KEY"))), QStringLiteral("a2V5"));
    finish(storage_.remove(QStringLiteral("ENCRYPTION_KEY")));
    EXPECT_EQ(finish(storage_.read(QStringLiteral("ENCRYPTION_KEY"))), std::nullopt);

    // The five calls are read, write, read, delete, read. The counts and indexes below depend on
    // that order, so a storage that cached values and skipped a call would fail here.
    ASSERT_EQ(plugin.state().calls.size(), 5u);
    EXPECT_EQ(plugin.state().calls[0].method, "read");
    EXPECT_EQ(plugin.state().calls[0].arguments.dump(), R"({"key":"ENCRYPTION_KEY"})");
    EXPECT_EQ(plugin.state().calls[1].method, "write");
    EXPECT_EQ(plugin.state().calls[1].arguments.dump(),
              R"({"key":"ENCRYPTION_KEY","value":"a2V5"})");
    EXPECT_EQ(plugin.state().calls[3].method, "delete");
}

TEST_F(SecureStorageTest, EmptyStoredTextIsAValueNotAMissingEntry) {
    FakeKeyringPlugin plugin(router_.messenger());
    // The entry is put straight into the plugin's state, so the test covers reading alone. An
    // empty optional and an optional holding empty text are not equal, which is what the check
    // relies on.
    plugin.state().entries["offline_db_key"] = "";
    EXPECT_EQ(finish(storage_.read(QStringLiteral("offline_db_key"))), QString());
}

TEST_F(SecureStorageTest, PluginErrorsReachTheCaller) {
    FakeKeyringPlugin plugin(router_.messenger());
    // Stays set for the rest of the test, so the write and the removal below fail as well as the
    // read.
    plugin.state().failWith = "no_secure_store";
    try {
        finish(storage_.read(QStringLiteral("ENCRYPTION_KEY")));
        FAIL() << "no error";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("no_secure_store"));
        EXPECT_EQ(error.message(), QStringLiteral("the keyring is locked"));
    }
    EXPECT_THROW(finish(storage_.write(QStringLiteral("k"), QStringLiteral("v"))),
                 PlatformException);
    EXPECT_THROW(finish(storage_.remove(QStringLiteral("k"))), PlatformException);
}

TEST_F(SecureStorageTest, NoPluginIsAMissingPlugin) {
    try {
        // No fake plugin was created in this test, so nothing answers the call.
        finish(storage_.read(QStringLiteral("ENCRYPTION_KEY")));
        FAIL() << "no error";
    } catch (const MissingPluginException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("No implementation found for method read on "
                                                  "channel tarnwell/keyring_storage"));
    }
}

TEST_F(SecureStorageTest, OneSharedHandleUnlessATestReplacesIt) {
    const std::shared_ptr<ISecureStorage> handle = SecureStorage::instance();
    EXPECT_NE(dynamic_cast<SecureStorage*>(handle.get()), nullptr);
    EXPECT_EQ(SecureStorage::instance(), handle);

    auto replacement = std::make_shared<SecureStorage>();
    SecureStorage::setInstance(replacement);
    EXPECT_EQ(SecureStorage::instance(), replacement);
    SecureStorage::setInstance(nullptr);
    // The test still holds replacement, so a newly made instance cannot have the same address and
    // the comparison is reliable.
    EXPECT_NE(SecureStorage::instance(), replacement);
}

}  // namespace
}  // namespace tarnwell
