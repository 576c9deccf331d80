#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace tarnwell {

// What the database needs to open its file.
struct DatabaseConnectionSettings {
    QString path;
    QString passphrase;
    // The SQLite libraries to try, by full path, in order.
    QStringList libraryCandidates;
};

class IDatabaseOpener {
public:
    virtual ~IDatabaseOpener() = default;
    [[nodiscard]] virtual QCoro::Task<DatabaseConnectionSettings> connectionSettings() = 0;
};

}  // namespace tarnwell
