#pragma once

#include "i_database_opener.h"

namespace tarnwell {

// Finds the passphrase and the file: waits for the encryption service, asks it for the
// database key (created on the very first opening) and puts the file in the support folder.
class DatabaseOpener final : public IDatabaseOpener {
public:
    static constexpr const char* kFileName = "offline.sqlite";
    static constexpr const char* kPassphraseName = "offline_db_key";
    static constexpr int kPassphraseLength = 16;

    explicit DatabaseOpener(QStringList libraryCandidates);

    [[nodiscard]] QCoro::Task<DatabaseConnectionSettings> connectionSettings() override;

private:
    QStringList libraryCandidates_;
};

}  // namespace tarnwell
