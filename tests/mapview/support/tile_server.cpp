/*
 * Builds tile addresses for the local server, reads its request log back as typed entries and
 * collects what a loader answers. Answers are stored under TileUrlPrivacy::cacheFileName, so a
 * test can ask for them by address. A TileAnswers hears only the signals sent after it was made,
 * so make it before the request whose answer it should catch.
 */
#include "support/tile_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

#include "mapview/tile_url_privacy.h"
#include "mapview/tile_url_template.h"
#include "test_deadline.h"

namespace tarnwell::mapview::testing {

QString TileServer::urlTemplate() const {
    return process.baseUrl() + QLatin1String(kTilePathPrefix) + QStringLiteral("{z}/{x}/{y}?key=")
           + QLatin1String(kKey);
}

QUrl TileServer::urlFor(const TileId& tile) const {
    return TileUrlTemplate(urlTemplate()).urlFor(tile);
}

QList<TileServer::Request> TileServer::tileRequests() const {
    // A path ending in "/tiles/3/4/2" gives the tile {3, 4, 2}, in the order of the template's
    // {z}/{x}/{y}; log entries of another shape are skipped.
    static const QRegularExpression kTilePath(QStringLiteral("/tiles/(\\d+)/(\\d+)/(\\d+)/?$"));
    QList<Request> requests;
    for (const auto& entry : process.requests()) {
        const QString path = QString::fromStdString(entry.at("path").get<std::string>());
        const QRegularExpressionMatch match = kTilePath.match(path);
        if (!match.hasMatch()) {
            continue;
        }
        const auto& headers = entry.at("headers");
        const QUrlQuery query(QString::fromStdString(entry.at("query").get<std::string>()));
        requests.append(
            {{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()},
             QString::fromStdString(headers.value("user-agent", "")),
             QString::fromStdString(headers.value("if-none-match", "")),
             query.queryItemValue(QStringLiteral("key"))});
    }
    return requests;
}

int TileServer::addTileFault(nlohmann::ordered_json fault) {
    // Covers kTilePathPrefix and replaces a path set by the caller.
    fault["path"] = "/maps/*";
    return process.addFault(fault);
}

QByteArray TileServer::tileBody(const TileId& tile) const {
    // A plain client of its own keeps the loader and its caches out of it. The request still
    // reaches the server, so tests that count requests fetch the body before clearing the log or
    // after counting.
    httplib::Client client("127.0.0.1", process.port());
    auto response =
        client.Get(urlFor(tile).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString());
    EXPECT_TRUE(response && response->status == 200);
    return response ? QByteArray::fromStdString(response->body) : QByteArray();
}

TileAnswers::TileAnswers(TileLoader& loader) {
    connect(&loader, &TileLoader::tileLoaded, this,
            [this](const QString& name, const QImage& tile) { answers_.insert(name, tile); });
    // A failure is stored as an empty optional, which keeps it apart from a tile with no answer
    // yet, which has no entry.
    connect(&loader, &TileLoader::tileFailed, this,
            [this](const QString& name) { answers_.insert(name, std::nullopt); });
}

bool TileAnswers::answered(const QUrl& url) const {
    return answers_.contains(TileUrlPrivacy::cacheFileName(url));
}

std::optional<QImage> TileAnswers::waitFor(const QUrl& url) {
    const QString name = TileUrlPrivacy::cacheFileName(url);
    const bool came = QTest::qWaitFor([&] { return answers_.contains(name); },
                                      tarnwell::testing::remainingTestWaitMs());
    EXPECT_TRUE(came) << "no answer for " << TileUrlPrivacy::forLog(url).toStdString();
    // A wait that ran out also returns none here, just like a failed tile; only the failed check
    // above tells the two apart.
    return answers_.value(name);
}

}  // namespace tarnwell::mapview::testing
