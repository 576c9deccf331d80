#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "mapview/tile_id.h"

namespace tarnwell::mapview {

// A raster tile address such as "https://{s}.tiles.example/{z}/{x}/{y}.png?key=…". `{s}` takes
// subdomains[(x + y) % n]. Throws std::invalid_argument when the scheme is not http or https,
// when `{z}`, `{x}` or `{y}` is missing, or when `{s}` appears with no subdomains.
class TileUrlTemplate {
public:
    explicit TileUrlTemplate(QString pattern, QStringList subdomains = {});

    const QString& pattern() const { return pattern_; }
    QUrl urlFor(const TileId& tile) const;

private:
    QString pattern_;
    QStringList subdomains_;
};

}  // namespace tarnwell::mapview
