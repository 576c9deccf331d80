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
    // The file of a bitmap asset for a screen of the pixel ratio: its 2.0x/ variant beside it on
    // a high-density screen when the folder holds one, else the key's own file.
    static QString imagePath(const QString& key, qreal devicePixelRatio);
};

}  // namespace tarnwell
