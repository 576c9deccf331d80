/*
 * Builds the shared folder's path from environment variables; only resolve checks for the folder
 * and creates it.
 */
#include "shared_data_folder.h"

#include <QDir>
#include <QFileInfo>

#include "core/error/file_system_exception.h"

namespace tarnwell {

QString SharedDataFolder::path(const EnvironmentLookup& environment, QChar separator) {
    QString root;
    if (auto allUsers = environment(QStringLiteral("ALLUSERSPROFILE"))) {
        root = *allUsers;
    } else {
        // With neither variable set and a backslash as separator this gives C:\ProgramData, and
        // the whole path is C:\ProgramData\Orvale\.
        root = environment(QStringLiteral("SystemDrive")).value_or(QStringLiteral("C:")) + separator
               + QStringLiteral("ProgramData");
    }
    return root + separator + QStringLiteral("Orvale") + separator;
}

QString SharedDataFolder::path(const IPlatform& platform) {
    return path([&platform](const QString& name) { return platform.environmentVariable(name); },
                QDir::separator());
}

QString SharedDataFolder::resolve(const IPlatform& platform) {
    const QString folder = path(platform);
    // mkdir makes one level only and also fails for a folder that exists, hence the check before
    // it. A missing parent ends in the exception.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        throw FileSystemException(QStringLiteral("Cannot create the shared data folder"), folder);
    }
    return folder;
}

}  // namespace tarnwell
