/*
 * Checks how tokens are kept in a secure store, using one in memory that the test can also read
 * and write directly. One test saves, loads and clears a token through the storage; the other
 * plants broken entries behind its back and watches the log for what they contain.
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include "memory_secure_store.h"
#include "oauth_client/auth_storage.h"
#include "task_outcome.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;

// Global because a Qt message handler is a plain function pointer and cannot capture anything.
QStringList logLines;

void keepLine(QtMsgType, const QMessageLogContext&, const QString& message) {
    logLines << message;
}

class AuthStorageTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::MemorySecureStore> store_ =
        std::make_shared<testing::MemorySecureStore>();
    AuthStorage storage_{store_, QStringLiteral("Token")};
};

TEST_F(AuthStorageTest, SavedRecordComesBackUnderTheTokenKey) {
    Token token =
        Token::fromMap(Json{{"access_token", "a"}, {"refresh_token", "r"}, {"expires_in", 3600}});
    finish(storage_.saveTokenToCache(token));
    // Compares the stored text itself, so a change in key order or formatting fails here too.
    EXPECT_EQ(store_->entries.value("Token").toStdString(), token.toJsonMap().dump());
    const Token loaded = finish(storage_.loadTokenFromCache());
    EXPECT_EQ(loaded.toJsonMap(), token.toJsonMap());

    finish(storage_.clear());
    EXPECT_FALSE(store_->entries.contains("Token"));
    EXPECT_TRUE(finish(storage_.loadTokenFromCache()).isEmpty());
}

TEST_F(AuthStorageTest, UnreadableEntryIsTheEmptyTokenAndItsTextStaysOutOfTheLog) {
    // Makes sure the warnings are switched on; the test counts them.
    QLoggingCategory::setFilterRules(QStringLiteral("tarnwell.oauth.warning=true"));
    const QtMessageHandler previous = qInstallMessageHandler(&keepLine);
    // In turn: not JSON, an array instead of an object, an access token of the wrong type, an
    // expiry that is not a number, and an error reply that also carries a token.
    for (const char* stored : {"secret-token-text", R"(["secret-token-text"])",
                               R"({"access_token":["secret-token-text"]})",
                               R"({"access_token":"secret-token-text","expire_timestamp":"soon"})",
                               R"({"error":"invalid_grant","access_token":"secret-token-text"})"}) {
        logLines.clear();
        store_->entries.insert("Token", QString::fromUtf8(stored));
        EXPECT_TRUE(finish(storage_.loadTokenFromCache()).isEmpty()) << stored;
        // Fatal, since the next line reads the first entry.
        ASSERT_EQ(logLines.size(), 1) << stored;
        EXPECT_FALSE(logLines[0].contains(QStringLiteral("secret"))) << logLines[0].toStdString();
    }
    qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace tarnwell::oauth
