#pragma once

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/data/datasource/db/offline/lazy_database.h"
#include "core/error/exception.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// Gives a fixed file, passphrase and library, and counts how often it was asked.
class TestOpener final : public IDatabaseOpener {
public:
    struct Shared {
        DatabaseConnectionSettings settings;
        int calls = 0;
        int failuresLeft = 0;
    };

    explicit TestOpener(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    [[nodiscard]] QCoro::Task<DatabaseConnectionSettings> connectionSettings() override {
        ++shared_->calls;
        // Asynchronous like the real opener, so that other statements arrive meanwhile.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (shared_->failuresLeft > 0) {
            --shared_->failuresLeft;
            throw Exception(QStringLiteral("no secure storage"));
        }
        // A copy: co_return of a non-const lvalue moves from it.
        DatabaseConnectionSettings settings = shared_->settings;
        co_return settings;
    }

private:
    std::shared_ptr<Shared> shared_;
};

class NoMigration final : public IMigrationStrategy {
public:
    [[nodiscard]] QCoro::Task<void> migrate(IQueryExecutor&) override { co_return; }
};

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        opener->settings = {folder.filePath("offline.sqlite"),
                            QStringLiteral("c2VjcmV0LWtleQ=="),
                            {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
    }

    std::unique_ptr<LazyDatabase> database(
        std::shared_ptr<IMigrationStrategy> migration = std::make_shared<NoMigration>()) {
        return std::make_unique<LazyDatabase>(std::make_unique<TestOpener>(opener), migration);
    }

    QByteArray fileDigest() const {
        QFile file(opener->settings.path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // Runs a statement to its end on the event loop.
    template <typename T>
    static T run(QCoro::Task<T> task) {
        return finish(std::move(task));
    }

    QTemporaryDir folder;
    std::shared_ptr<TestOpener::Shared> opener = std::make_shared<TestOpener::Shared>();
};

}  // namespace tarnwell::testing
