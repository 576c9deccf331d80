/*
 * Tests the keyring plug-in's read, write and delete calls against the keyring of the running
 * session. Each test works on random keys, and the fixture remembers those it writes so that
 * TearDown can delete them through the same host. Answers are compared whole, which tells a
 * success with null, an error and not-implemented apart.
 */
#include "keyring_storage/keyring_storage_plugin.h"

#include <gtest/gtest.h>

#include <QUuid>
#include <optional>
#include <string>

#include "plugin_channel.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodResponse;
using testing::KeyringPluginHost;

// A key of this test alone, so that runs and other tests sharing the keyring do not meet.
std::string freshKey() {
    return "plugin_test_" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

class KeyringStoragePluginTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Keys that a test has already deleted may be in the list too, since deleting a missing
        // entry is not an error.
        for (const std::string& key : written_) {
            host_.call("delete", Json{{"key", key}});
        }
    }

    MethodResponse write(const std::string& key, const std::string& value) {
        // Remembered before the call, so the entry is cleaned up even if the write reports a
        // failure after storing it.
        written_.push_back(key);
        return host_.call("write", Json{{"key", key}, {"value", value}});
    }
    MethodResponse read(const std::string& key) { return host_.call("read", Json{{"key", key}}); }

    KeyringPluginHost host_;
    std::vector<std::string> written_;
};

TEST_F(KeyringStoragePluginTest, WritesOverwritesReadsAndDeletesAnEntry) {
    const std::string key = freshKey();
    EXPECT_EQ(write(key, "first"), MethodResponse::success());
    EXPECT_EQ(read(key), MethodResponse::success("first"));

    // Not only ASCII: the stored text is the text, not its Latin-1 bytes.
    const std::string text = "sécret ✓ {}[]!@#%^&*()_+";
    // The key still holds "first", so this write also has to replace an existing value rather than
    // add a second one.
    EXPECT_EQ(write(key, text), MethodResponse::success());
    EXPECT_EQ(read(key), MethodResponse::success(text));

    EXPECT_EQ(host_.call("delete", Json{{"key", key}}), MethodResponse::success());
    // A missing entry is a success with null and not an error, so callers can tell it from a
    // keyring that failed.
    EXPECT_EQ(read(key), MethodResponse::success(nullptr));
}

TEST_F(KeyringStoragePluginTest, MissingEntryReadsAsNullAndDeletesWithoutError) {
    const std::string key = freshKey();
    EXPECT_EQ(read(key), MethodResponse::success(nullptr));
    EXPECT_EQ(host_.call("delete", Json{{"key", key}}), MethodResponse::success());
}

TEST_F(KeyringStoragePluginTest, EntriesOutliveThePluginThatWroteThem) {
    const std::string key = freshKey();
    {
        // This host is gone at the end of the block, so the value read afterwards through host_
        // can only come from the keyring. The write bypasses the fixture's write(), hence the key
        // is noted by hand.
        KeyringPluginHost earlier;
        written_.push_back(key);
        ASSERT_EQ(earlier.call("write", Json{{"key", key}, {"value", "kept"}}),
                  MethodResponse::success());
    }
    EXPECT_EQ(read(key), MethodResponse::success("kept"));
}

TEST_F(KeyringStoragePluginTest, EntriesAreKeptApartByKey) {
    const std::string first = freshKey();
    const std::string second = freshKey();
    ASSERT_EQ(write(first, "one"), MethodResponse::success());
    // Both entries are written before either is read: if the key were ignored, the first read
    // would give "two".
    ASSERT_EQ(write(second, "two"), MethodResponse::success());
    EXPECT_EQ(read(first), MethodResponse::success("one"));
    EXPECT_EQ(read(second), MethodResponse::success("two"));
}

TEST_F(KeyringStoragePluginTest, RejectsCallsWithoutTheirTextArguments) {
    // Covers missing arguments, a missing key or value, values that are not text, and a list in
    // place of a map. "write" needs both key and value.
    const std::pair<std::string, Json> calls[] = {
        {"read", nullptr},
        {"read", Json::object()},
        {"read", Json{{"key", 5}}},
        {"delete", Json{{"name", "x"}}},
        {"write", Json{{"key", "x"}}},
        {"write", Json{{"key", "x"}, {"value", 5}}},
        {"write", Json::array({"x", "y"})},
    };
    for (const auto& [method, arguments] : calls) {
        const MethodResponse response = host_.call(method, arguments);
        EXPECT_EQ(response.kind(), MethodResponse::Kind::Error) << method << " " << arguments;
        EXPECT_EQ(response.errorCode(), "bad_arguments") << method << " " << arguments;
    }
}

TEST_F(KeyringStoragePluginTest, AnswersNotImplementedForOtherMethods) {
    // The key given is well formed, so the answer can only be due to the method name.
    EXPECT_EQ(host_.call("readAll", Json{{"key", freshKey()}}), MethodResponse::notImplemented());
    // Whatever the arguments: they are checked only for the methods that take them.
    EXPECT_EQ(host_.call("containsKey", nullptr), MethodResponse::notImplemented());
    EXPECT_EQ(host_.call("deleteAll", Json::object()), MethodResponse::notImplemented());
}

}  // namespace
}  // namespace tarnwell
