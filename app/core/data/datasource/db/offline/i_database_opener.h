#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>

namespace tarnwell {

// What the database needs to open its file.
struct DatabaseConnectionSettings {
    static constexpr std::chrono::milliseconds kBusyTimeout{5000};

    QString path;
    QString passphrase;
    // The SQLite libraries to try, by full path, in order.
    QStringList libraryCandidates;
    // How long a statement waits for another connection that holds the file before it fails
    // with "database is locked".
    std::chrono::milliseconds busyTimeout = kBusyTimeout;
};

class IDatabaseOpener {
public:
    virtual ~IDatabaseOpener() = default;
    [[nodiscard]] virtual QCoro::Task<DatabaseConnectionSettings> connectionSettings() = 0;
};

}  // namespace tarnwell
