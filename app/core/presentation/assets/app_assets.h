#pragma once

#include <QString>

namespace tarnwell {

// The engine's asset folder, in which an asset key such as "assets/icons/x.svg" names a file.
class AppAssets {
public:
    static void setFolder(const QString& folder);
    static QString folder();
    // The file of an asset key; empty while no folder is set.
    static QString path(const QString& key);
};

}  // namespace tarnwell
