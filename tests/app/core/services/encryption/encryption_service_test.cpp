#include "core/services/encryption/encryption_service.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/error/exception.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;

// Secure storage in memory that notes each call; a failure can be armed per operation.
class MemoryStorage final : public ISecureStorage {
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override {
        calls << QStringLiteral("read ") + key;
        if (failReads) {
            throw Exception(QStringLiteral("read failed"));
        }
        auto found = entries.find(key);
        co_return found == entries.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    [[nodiscard]] QCoro::Task<void> write(QString key, QString value) override {
        calls << QStringLiteral("write ") + key;
        if (failWrites) {
            throw Exception(QStringLiteral("write failed"));
        }
        entries[key] = value;
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> remove(QString key) override {
        calls << QStringLiteral("delete ") + key;
        entries.erase(key);
        co_return;
    }

    std::map<QString, QString> entries;
    QStringList calls;
    bool failReads = false;
    bool failWrites = false;
};

const QString kKey = QStringLiteral("ENCRYPTION_KEY");
const QString kIv = QStringLiteral("ENCRYPTION_IV");

// The generated text behind a stored value.
QString generatedText(const QString& stored) {
    return QString::fromUtf8(QByteArray::fromBase64(stored.toLatin1()));
}

bool allInAlphabet(const QString& text) {
    for (QChar character : text) {
        if (!EncryptionService::kAlphabet.contains(character)) {
            return false;
        }
    }
    return true;
}

class EncryptionServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<MemoryStorage> storage_ = std::make_shared<MemoryStorage>();
    EncryptionService service_{storage_};
};

TEST_F(EncryptionServiceTest, FirstInitCreatesTheKeyThenTheIv) {
    finish(service_.init());
    EXPECT_EQ(storage_->calls, (QStringList{"read ENCRYPTION_KEY", "write ENCRYPTION_KEY",
                                            "read ENCRYPTION_IV", "write ENCRYPTION_IV"}));
    const QString key = storage_->entries.at(kKey);
    const QString iv = storage_->entries.at(kIv);
    EXPECT_EQ(key.size(), 44);
    EXPECT_EQ(iv.size(), 24);
    EXPECT_EQ(generatedText(key).size(), 32);
    EXPECT_EQ(generatedText(iv).size(), 16);
    EXPECT_TRUE(allInAlphabet(generatedText(key))) << key.toStdString();
    EXPECT_TRUE(allInAlphabet(generatedText(iv))) << iv.toStdString();
    // The key bytes are the Base64-decoded value: AES-256 with a 16-byte IV.
    EXPECT_TRUE(service_.encrypter().isValid());
    const QByteArray plain = "field notes";
    EXPECT_EQ(service_.encrypter().decrypt(service_.encrypter().encrypt(plain)), plain);
    EXPECT_EQ(service_.encrypter().encrypt(plain),
              AesCbcCipher(generatedText(key).toUtf8(), generatedText(iv).toUtf8()).encrypt(plain));
}

TEST_F(EncryptionServiceTest, LaterInitReadsTheStoredSecretsAndWritesNothing) {
    finish(service_.init());
    const auto stored = storage_->entries;
    storage_->calls.clear();

    EncryptionService restarted(storage_);
    finish(restarted.init());
    EXPECT_EQ(storage_->calls, (QStringList{"read ENCRYPTION_KEY", "read ENCRYPTION_IV"}));
    EXPECT_EQ(storage_->entries, stored);
    EXPECT_EQ(restarted.encrypter().encrypt("x"), service_.encrypter().encrypt("x"));
}

TEST_F(EncryptionServiceTest, CreatesTheRequestedLengthAndSixtyFourForZero) {
    const std::pair<int, int> cases[] = {{0, 64}, {1, 1}, {16, 16}, {32, 32}, {64, 64}, {100, 100}};
    for (const auto& [length, generated] : cases) {
        const QString name = QStringLiteral("entry_%1").arg(length);
        const QString value = finish(service_.readOrCreateValue(name, length));
        EXPECT_EQ(value, storage_->entries.at(name));
        EXPECT_EQ(value.size(), (generated + 2) / 3 * 4) << length;
        EXPECT_EQ(generatedText(value).size(), generated) << length;
        EXPECT_EQ(QByteArray::fromBase64(value.toLatin1()).toBase64(), value.toLatin1());
    }
    EXPECT_EQ(finish(service_.readOrCreateValue(QStringLiteral("db"), 0)).size(), 88);
}

TEST_F(EncryptionServiceTest, ExistingEntryIsReturnedUnchangedWhateverItHolds) {
    const QString values[] = {QStringLiteral("c2hvcnQ="), QStringLiteral("not base64 at all"),
                              QString(), QString(200, QLatin1Char('Z'))};
    for (const QString& value : values) {
        storage_->entries[QStringLiteral("offline_db_key")] = value;
        storage_->calls.clear();
        EXPECT_EQ(finish(service_.readOrCreateValue(QStringLiteral("offline_db_key"), 16)), value);
        EXPECT_EQ(storage_->calls, QStringList{"read offline_db_key"});
    }
}

TEST_F(EncryptionServiceTest, GeneratedTextUsesTheWholeAlphabetAndNothingElse) {
    EXPECT_EQ(EncryptionService::kAlphabet.size(), 77);
    const QSet<QChar> distinct(EncryptionService::kAlphabet.begin(),
                               EncryptionService::kAlphabet.end());
    EXPECT_EQ(distinct.size(), 77);
    for (QChar excluded : QStringLiteral(" $'\"\\`")) {
        EXPECT_FALSE(distinct.contains(excluded)) << QString(excluded).toStdString();
    }

    // 20 000 independent draws miss one of 77 characters with a chance far below 1e-100.
    const QString text = EncryptionService::generateRandomString(20000);
    ASSERT_EQ(text.size(), 20000);
    const QSet<QChar> drawn(text.begin(), text.end());
    EXPECT_EQ(drawn, distinct);
    EXPECT_EQ(EncryptionService::generateRandomString(0), QString());
    EXPECT_NE(EncryptionService::generateRandomString(32),
              EncryptionService::generateRandomString(32));
}

TEST_F(EncryptionServiceTest, StoredValuesInEitherBase64AlphabetAreAccepted) {
    // 0xfb 0xff 0xbf... gives '+' and '/' in the standard alphabet and '-' and '_' in the other.
    const QByteArray keyBytes = QByteArray::fromHex(QByteArray("fbffbf").repeated(10) + "fbff");
    const QByteArray ivBytes = QByteArray::fromHex(QByteArray("fbffbf").repeated(5) + "fb");
    ASSERT_EQ(keyBytes.size(), 32);
    ASSERT_EQ(ivBytes.size(), 16);
    const QByteArray plain = "abc";
    const QByteArray expected = AesCbcCipher(keyBytes, ivBytes).encrypt(plain);
    for (auto encoding : {QByteArray::Base64Encoding, QByteArray::Base64UrlEncoding}) {
        storage_->entries[kKey] = QString::fromLatin1(keyBytes.toBase64(encoding));
        storage_->entries[kIv] = QString::fromLatin1(ivBytes.toBase64(encoding));
        EncryptionService service(storage_);
        finish(service.init());
        EXPECT_EQ(service.encrypter().encrypt(plain), expected) << int(encoding);
    }
}

TEST_F(EncryptionServiceTest, StoredValueThatIsNotBase64FailsInit) {
    storage_->entries[kKey] = QStringLiteral("not*base64!");
    EXPECT_THROW(finish(service_.init()), Exception);
}

TEST_F(EncryptionServiceTest, FailingStorageFailsInitAndCreation) {
    storage_->failReads = true;
    EXPECT_THROW(finish(service_.init()), Exception);
    storage_->failReads = false;
    storage_->failWrites = true;
    EXPECT_THROW(finish(service_.readOrCreateValue(QStringLiteral("offline_db_key"), 16)),
                 Exception);
    EXPECT_TRUE(storage_->entries.empty());
}

}  // namespace
}  // namespace tarnwell
