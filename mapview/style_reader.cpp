/*
 * Loads a map style over the network one request after another: the descriptor, then its vector
 * sources, then the sprite index and sheet, and last builds the layers from the descriptor already
 * in memory. Addresses found in the JSON pass through checkedAddress() and then keyed() before
 * they are fetched or stored. Helpers give up through fail(), whose exception travels up the
 * awaiting coroutines to the caller of read(), so a half-filled style is not handed out. A bad
 * icon or layer value costs just a log line. The reader must outlive a running read, since the
 * coroutines use its members after they resume.
 */
#include "mapview/style_reader.h"

#include <QBuffer>
#include <QCoroNetworkReply>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QUrlQuery>

#include "mapview/tile_url_privacy.h"

namespace tarnwell::mapview {
namespace {

Q_LOGGING_CATEGORY(styleLog, "tarnwell.mapview.style")

using Json = StyleReader::Json;

// Being noreturn, this lets callers end a failed branch here without a return value of their own.
[[noreturn]] void fail(const QString& reason) {
    throw StyleReadError(reason.toStdString());
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// An address the style names, made absolute against the style's own and checked.
QString checkedAddress(const QString& address, const QUrl& styleUrl) {
    QUrl url(address);
    if (url.isRelative()) {
        url = styleUrl.resolved(url);
    }
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(QStringLiteral("an address of the style is not http or https"));
    }
    // An absolute address goes back exactly as written, because encoding it would turn the braces
    // of a tile template into %7B and %7D.
    return address.startsWith(scheme + QLatin1Char(':'), Qt::CaseInsensitive)
               ? address
               : url.toString(QUrl::FullyEncoded);
}

// The address with the style's key added, when it goes to the style's own origin. Worked on as
// text so that the "{z}" of a tile template stays as written.
QString keyed(const QString& address, const QUrl& styleUrl) {
    // The key is taken in its encoded form because it is pasted into address text below; a decoded
    // "&" inside it would start a new query item.
    const QString key =
        QUrlQuery(styleUrl).queryItemValue(QStringLiteral("key"), QUrl::FullyEncoded);
    const QUrl url(address);
    // An address that already has its own "key" item keeps it and does not get a second one.
    if (key.isEmpty() || !sameOrigin(url, styleUrl)
        || QUrlQuery(url).hasQueryItem(QStringLiteral("key"))) {
        return address;
    }
    // With key K, "/{z}.pbf" becomes "/{z}.pbf?key=K" and "/{z}.pbf?v=1" becomes
    // "/{z}.pbf?v=1&key=K".
    const QChar separator =
        address.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return address + separator + QStringLiteral("key=") + key;
}

Json parsedObject(const QByteArray& body, const char* what) {
    // The last argument turns parse exceptions off, so broken JSON comes back as a discarded value
    // and ends in a StyleReadError like the other failures.
    Json json = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        fail(QStringLiteral("the %1 is not a JSON object").arg(QLatin1String(what)));
    }
    return json;
}

QStringList tileTemplates(const Json& tiles, const QUrl& styleUrl) {
    QStringList templates;
    if (tiles.is_array()) {
        for (const Json& tile : tiles) {
            // An entry that is not a string is skipped, but a string with a refused address fails
            // the whole read from within checkedAddress().
            if (tile.is_string()) {
                templates.append(
                    keyed(checkedAddress(QString::fromStdString(tile.get<std::string>()), styleUrl),
                          styleUrl));
            }
        }
    }
    if (templates.isEmpty()) {
        fail(QStringLiteral("a vector source has no tiles"));
    }
    return templates;
}

void readZooms(VectorTileSource& source, const Json& json) {
    const Json minZoom = json.value("minzoom", Json());
    const Json maxZoom = json.value("maxzoom", Json());
    // Just the bounds that are numbers are overwritten, so a second call with other JSON lays its
    // values over those of the first.
    if (minZoom.is_number()) {
        source.minZoom = std::clamp(int(minZoom.get<double>()), 0, 30);
    }
    if (maxZoom.is_number()) {
        // The minimum has to be set before this, as it is the lower limit here: minzoom 5 with
        // maxzoom 3 gives 5 to 5.
        source.maxZoom = std::clamp(int(maxZoom.get<double>()), source.minZoom, 30);
    }
}

// "…/sprites" becomes "…/sprites@2x.json?key=…": the suffix goes before the query.
QString spriteAddress(const QString& base, const QString& suffix) {
    const qsizetype query = base.indexOf(QLatin1Char('?'));
    return query < 0 ? base + suffix : base.left(query) + suffix + base.mid(query);
}

std::optional<std::pair<QString, SpriteIcon>> iconOf(const std::string& name, const Json& entry,
                                                     const QSize& sheet) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    // Fractions are cut off, so 10.7 counts as 10; a missing or non-numeric member gives none and
    // the icon is left out.
    const auto whole = [&entry](const char* key) -> std::optional<int> {
        const Json value = entry.value(key, Json());
        return value.is_number() ? std::optional<int>(int(value.get<double>())) : std::nullopt;
    };
    const auto x = whole("x");
    const auto y = whole("y");
    const auto width = whole("width");
    const auto height = whole("height");
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    const QRect rect(*x, *y, *width, *height);
    // The rectangle must lie wholly on the sheet: on one 64 pixels wide, x 48 with width 16 ends
    // at the last column and fits, x 49 does not.
    if (!QRect(QPoint(0, 0), sheet).contains(rect)) {
        return std::nullopt;
    }
    const Json ratio = entry.value("pixelRatio", Json(1));
    // A ratio that is not a positive number counts as 1, so the stored value is always above zero.
    const double pixelRatio =
        ratio.is_number() && ratio.get<double>() > 0 ? ratio.get<double>() : 1.0;
    return std::pair{QString::fromStdString(name), SpriteIcon{rect, pixelRatio}};
}

QImage spriteSheet(const QByteArray& body) {
    QBuffer buffer;
    buffer.setData(body);
    QImageReader reader(&buffer);
    // The size is asked for before read() decodes anything, so an oversized sheet is refused
    // before memory is taken for its pixels. A format that cannot tell its size is refused too.
    // The product is formed in 64 bits because 65536 by 65536 would overflow an int.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > StyleReader::kMaxSpritePixels) {
        fail(QStringLiteral("the sprite sheet is no image or too large"));
    }
    QImage sheet = reader.read();
    if (sheet.isNull()) {
        fail(QStringLiteral("the sprite sheet does not decode"));
    }
    return sheet;
}

}  // namespace

StyleReader::StyleReader(QNetworkAccessManager& network, Log log)
    : network_(network), log_(std::move(log)) {
    // After this log_ is never empty, so the other methods call it without a check.
    if (!log_) {
        log_ = [](const QString& line) {
            qCInfo(styleLog).noquote() << line;
        };
    }
}

QCoro::Task<std::shared_ptr<const VectorStyle>> StyleReader::read(QUrl url,
                                                                  qreal devicePixelRatio) {
    // Called for its exception alone: the descriptor's own address must be absolute and http or
    // https, and the returned text is not needed.
    checkedAddress(url.toString(QUrl::FullyEncoded), url);
    auto style = std::make_shared<VectorStyle>();
    const QByteArray descriptor = co_await fetch(url);
    style->document = parsedObject(descriptor, "style descriptor");
    const Json version = style->document.value("version", Json());
    // The number 8 or 8.0 passes; the string "8" does not.
    if (!version.is_number() || version.get<double>() != 8) {
        fail(QStringLiteral("the style is not of version 8"));
    }
    const Json sources = style->document.value("sources", Json::object());
    if (sources.is_object()) {
        for (auto entry = sources.begin(); entry != sources.end(); ++entry) {
            const Json source = entry.value();
            // Sources of other types are passed over without a log line, and a descriptor without
            // sources still reads.
            if (source.is_object() && source.value("type", Json()) == "vector") {
                const QString name = QString::fromStdString(entry.key());
                VectorTileSource read = co_await readSource(name, source, url);
                style->sources.insert(read.name, std::move(read));
            }
        }
    }
    const Json sprite = style->document.value("sprite", Json());
    // Without a sprite string the style keeps its default image and no icons, and this is not an
    // error.
    if (sprite.is_string()) {
        co_await readSprite(*style, QString::fromStdString(sprite.get<std::string>()), url,
                            devicePixelRatio);
    }
    readLayers(*style);
    std::shared_ptr<const VectorStyle> done = std::move(style);
    co_return done;
}

QCoro::Task<QByteArray> StyleReader::fetch(QUrl url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // AlwaysNetwork stops an answer from being read out of a cache; this stops it from being
    // written into one.
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(kTransferTimeoutMs);
    // The caller of get() owns the reply, so the pointer frees it when the coroutine ends, on a
    // throw as well.
    std::unique_ptr<QNetworkReply> reply(network_.get(request));
    co_await reply.get();
    // A reply without a status gives 0 here and fails. An answer such as 204 fails too, although
    // Qt reports no error for it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        // The address can carry the key, so the message takes it by way of forLog() and not
        // directly.
        fail(QStringLiteral("%1 answered status %2").arg(TileUrlPrivacy::forLog(url)).arg(status));
    }
    co_return reply->readAll();
}

QCoro::Task<VectorTileSource> StyleReader::readSource(QString name, Json source, QUrl styleUrl) {
    VectorTileSource read{name, {}, 0, 22};
    // Inline tiles win over a "url": once the member exists no TileJSON is fetched, and an empty
    // list fails instead of falling through.
    if (source.contains("tiles")) {
        read.tiles = tileTemplates(source.at("tiles"), styleUrl);
        readZooms(read, source);
        co_return read;
    }
    const Json address = source.value("url", Json());
    if (!address.is_string()) {
        fail(QStringLiteral("vector source %1 names neither tiles nor a url").arg(name));
    }
    const QUrl tileJsonUrl(keyed(
        checkedAddress(QString::fromStdString(address.get<std::string>()), styleUrl), styleUrl));
    const QByteArray body = co_await fetch(tileJsonUrl);
    const Json tileJson = parsedObject(body, "TileJSON");
    read.tiles = tileTemplates(tileJson.value("tiles", Json()), styleUrl);
    // The order gives the source's own bounds the last word: a TileJSON range of 0 to 14 with
    // maxzoom 12 on the source becomes 0 to 12.
    readZooms(read, tileJson);
    readZooms(read, source);
    co_return read;
}

// The style comes by reference and is written after suspensions, so the caller must keep it alive
// until the task is done; read() does so by awaiting it.
QCoro::Task<void> StyleReader::readSprite(VectorStyle& style, QString base, QUrl styleUrl,
                                          qreal ratio) {
    const QString checked = checkedAddress(base, styleUrl);
    // Index and sheet share one suffix because the rectangles of the one are pixels of the other:
    // a ratio of 1.5 takes "@2x" for both, 1.25 the plain pair.
    const QString scale = ratio >= 1.5 ? QStringLiteral("@2x") : QString();
    const QUrl indexUrl(keyed(spriteAddress(checked, scale + QStringLiteral(".json")), styleUrl));
    const QUrl sheetUrl(keyed(spriteAddress(checked, scale + QStringLiteral(".png")), styleUrl));
    const QByteArray indexBody = co_await fetch(indexUrl);
    const Json index = parsedObject(indexBody, "sprite index");
    const QByteArray sheetBody = co_await fetch(sheetUrl);
    // Decoded before the loop, since iconOf() checks each rectangle against the sheet's real size.
    style.sprite = spriteSheet(sheetBody);
    for (const auto& [name, entry] : index.items()) {
        if (auto icon = iconOf(name, entry, style.sprite.size())) {
            style.icons.insert(icon->first, icon->second);
        } else {
            log_(QStringLiteral("sprite icon %1 left out: its rectangle is not on the sheet")
                     .arg(QString::fromStdString(name)));
        }
    }
}

void StyleReader::readLayers(VectorStyle& style) const {
    // A missing "layers" gives a style without layers; a value that is not an array fails the
    // read.
    const Json layers = style.document.value("layers", Json::array());
    if (!layers.is_array()) {
        fail(QStringLiteral("the style's layers are not a list"));
    }
    if (layers.size() > size_t(VectorStyle::kMaxLayers)) {
        log_(QStringLiteral("the style has %1 layers; those past %2 are left out")
                 .arg(layers.size())
                 .arg(VectorStyle::kMaxLayers));
    }
    // The limit counts positions in the list, not layers kept, so entries StyleLayer::read() turns
    // down use it up as well. Layers that are kept stay in the descriptor's order.
    for (size_t i = 0; i < layers.size() && i < size_t(VectorStyle::kMaxLayers); ++i) {
        if (std::optional<StyleLayer> layer = StyleLayer::read(layers[i], log_)) {
            style.layers.push_back(std::move(*layer));
        }
    }
}

}  // namespace tarnwell::mapview
