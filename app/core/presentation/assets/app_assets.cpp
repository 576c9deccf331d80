/*
 * Resolves asset keys to files below one process-wide folder, which has to be set before a lookup
 * gives a path.
 */
#include "app_assets.h"

#include <QDir>
#include <QFileInfo>

namespace tarnwell {

namespace {

QString assetFolder;

}  // namespace

void AppAssets::setFolder(const QString& folder) {
    assetFolder = folder;
}

QString AppAssets::folder() {
    return assetFolder;
}

QString AppAssets::path(const QString& key) {
    return assetFolder.isEmpty() ? QString() : QDir(assetFolder).filePath(key);
}

QString AppAssets::imagePath(const QString& key, qreal devicePixelRatio) {
    const QString single = path(key);
    if (single.isEmpty() || devicePixelRatio <= 1.0) {
        return single;
    }
    const QFileInfo info(single);
    // For ratio 1.5, "icons/x.png" is tried as "icons/2.0x/x.png" in the folder; any ratio above
    // 1.0 picks this same variant.
    const QString doubled = info.dir().filePath(QStringLiteral("2.0x/") + info.fileName());
    return QFileInfo::exists(doubled) ? doubled : single;
}

}  // namespace tarnwell
