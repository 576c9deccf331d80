#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// The fonts shipped with the application, registered with the process's font database.
class AppFonts {
public:
    // Registers every font file of the folder and gives the families found; a file Qt cannot
    // read is skipped with a warning, since text then falls back to the default family.
    static QStringList load(const QString& folder);
};

}  // namespace tarnwell
