#include "app_assets.h"

#include <QDir>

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

}  // namespace tarnwell
