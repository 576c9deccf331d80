#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tarnwell {

// The synchronisation screens' icons, by asset key, drawn 24 by 24.
class DataSynchronisationIcons {
public:
    static constexpr int kSize = 24;
    static inline const QString kSync = QStringLiteral("assets/icons/data_sync/sync_icon.svg");
    static inline const QString kRefresh =
        QStringLiteral("assets/icons/data_sync/refresh_icon.svg");
    static inline const QString kDone =
        QStringLiteral("assets/icons/data_sync/sync_data_done_icon.svg");
    static inline const QString kFailure =
        QStringLiteral("assets/icons/data_sync/data_sync_failure_icon.svg");

    // The drawing at the pixel ratio; an empty picture when the asset is missing.
    static QPixmap pixmap(const QString& key, qreal devicePixelRatio);
    // The picture turned clockwise by the angle in degrees about its centre.
    static QPixmap turned(const QPixmap& picture, double angle);
    // The same picture whether its button is enabled or not: a disabled button keeps its icon.
    static QIcon icon(const QPixmap& picture);
    static QIcon icon(const QString& key, qreal devicePixelRatio) {
        return icon(pixmap(key, devicePixelRatio));
    }
};

}  // namespace tarnwell
