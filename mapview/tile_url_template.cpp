/*
 * Checks the pattern at construction and throws on the first rule broken, so that urlFor only has
 * to substitute text. The subdomain follows from the tile's position, which gives a tile the same
 * URL each time.
 */
#include "mapview/tile_url_template.h"

#include <stdexcept>

namespace tarnwell::mapview {
namespace {

bool hasWebScheme(const QString& pattern) {
    return pattern.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
           || pattern.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

void refuseTemplate(const char* reason, const QString& pattern) {
    // The pattern may hold an API key: the message names only the reason.
    Q_UNUSED(pattern);
    throw std::invalid_argument(std::string("tile URL template refused: ") + reason);
}

}  // namespace

TileUrlTemplate::TileUrlTemplate(QString pattern, QStringList subdomains)
    : pattern_(std::move(pattern)), subdomains_(std::move(subdomains)) {
    if (!hasWebScheme(pattern_)) {
        refuseTemplate("the scheme must be http or https", pattern_);
    }
    for (const char* placeholder : {"{z}", "{x}", "{y}"}) {
        if (!pattern_.contains(QLatin1String(placeholder))) {
            refuseTemplate("it needs {z}, {x} and {y}", pattern_);
        }
    }
    // Subdomains given without `{s}` are accepted and have no effect.
    if (pattern_.contains(QLatin1String("{s}")) && subdomains_.isEmpty()) {
        refuseTemplate("{s} needs at least one subdomain", pattern_);
    }
}

QUrl TileUrlTemplate::urlFor(const TileId& tile) const {
    QString text = pattern_;
    text.replace(QLatin1String("{z}"), QString::number(tile.z))
        .replace(QLatin1String("{x}"), QString::number(tile.x))
        .replace(QLatin1String("{y}"), QString::number(tile.y));
    if (!subdomains_.isEmpty()) {
        // The sum is taken in 64 bits before the remainder. With three subdomains, x = 5 and y = 3
        // give 8 % 3 = 2, the third one. The sum must not be negative, as the remainder would then
        // be no valid index.
        const qsizetype index = (qint64(tile.x) + tile.y) % subdomains_.size();
        text.replace(QLatin1String("{s}"), subdomains_.at(index));
    }
    return QUrl(text);
}

}  // namespace tarnwell::mapview
