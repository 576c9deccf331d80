#pragma once
// The encrypted benchmark files: one key and the SQLCipher library of the build, so each
// benchmark opens its file as the application does.
#include <QString>

#include "core/data/datasource/db/offline/database_opener.h"

namespace tarnwell::bench {

inline const QString kBenchmarkPassphrase = QStringLiteral("YmVuY2htYXJrLWtleQ==");

class BenchmarkOpener final : public IDatabaseOpener {
public:
    explicit BenchmarkOpener(QString path) : path_(std::move(path)) {}
    QCoro::Task<DatabaseConnectionSettings> connectionSettings() override {
        DatabaseConnectionSettings settings{
            path_, kBenchmarkPassphrase, {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        co_return settings;
    }

private:
    QString path_;
};

}  // namespace tarnwell::bench
