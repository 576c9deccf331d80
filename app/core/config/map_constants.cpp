/*
 * Keeps the shared basemap configuration in function-local statics: an endpoint override, the
 * current tile layer and one vector style. A choice goes from tile type to provider, from there as
 * text into the settings store, and then into the TileLayerConstants that tileLayer hands out as a
 * copy. A layer's address is put together when the layer is made, so a changed endpoint reaches
 * only layers made afterwards.
 */
#include "map_constants.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <optional>

#include "core/utils/json_reader.h"
#include "core/utils/shared_preferences.h"
#include "mapview/style_reader.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

namespace {

// A static inside a function is made on the first call, so it does not depend on the order in
// which source files initialise their globals.
QString& mapsEndpointOverride() {
    static QString origin;
    return origin;
}

std::optional<TileLayerConstants>& currentTileLayer() {
    static std::optional<TileLayerConstants> layer;
    return layer;
}

std::shared_ptr<const mapview::VectorStyle>& vectorStyleSlot() {
    static std::shared_ptr<const mapview::VectorStyle> style;
    return style;
}

// Made on first use on the main thread and owned by the application object.
QNetworkAccessManager& styleNetwork() {
    // QPointer turns null when the application object deletes the manager, so a later call makes a
    // new one and does not use a dangling pointer.
    static QPointer<QNetworkAccessManager> network;
    if (network == nullptr) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return *network;
}

// The sprite sheet for the sharpest screen.
qreal devicePixelRatio() {
    // Without a GUI application there is no screen to ask, and a ratio of 1.0 is used.
    return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

AttributionItem esriItem() {
    return {QStringLiteral("Esri"), true,
            QString::fromUtf8(build_settings::kAttributionHost)
                + QStringLiteral("/en-us/legal/terms/data-attributions")};
}

AttributionItem plainItem(const char* name) {
    return {QString::fromUtf8(name), false, std::nullopt};
}

MapTileProvider providerOf(MapTileType type) {
    return type == MapTileType::vector ? MapConstants::street() : MapConstants::satellite();
}

}  // namespace

MapTileProvider MapConstants::satellite() {
    return {MapTileType::raster, QString::fromUtf8(build_settings::kSatelliteMapName),
            satelliteMapAttribution()};
}

MapTileProvider MapConstants::street() {
    return {MapTileType::vector, QString::fromUtf8(build_settings::kStreetMapName),
            streetMapAttribution()};
}

const QList<AttributionItem>& MapConstants::satelliteMapAttribution() {
    static const QList<AttributionItem> items = {esriItem(), plainItem("Maxar"),
                                                 plainItem("Earthstar Geographics"),
                                                 plainItem("GIS User Community")};
    return items;
}

const QList<AttributionItem>& MapConstants::streetMapAttribution() {
    static const QList<AttributionItem> items = {
        esriItem(),        plainItem("TomTom"), plainItem("Garmin"),       plainItem("FAO"),
        plainItem("NOAA"), plainItem("USGS"),   plainItem("OpenStreetMap")};
    return items;
}

QString MapConstants::mapsEndpoint() {
    const QString& origin = mapsEndpointOverride();
    return origin.isEmpty() ? QString::fromUtf8(build_settings::kMapsEndpoint) : origin;
}

QString MapConstants::apiKey() {
    return QString::fromUtf8(build_settings::kMapsApiKey);
}

void MapConstants::setMapsEndpoint(QString origin) {
    mapsEndpointOverride() = std::move(origin);
}

QCoro::Task<void> MapConstants::initBasemapSelection() {
    SharedPreferences& store = SharedPreferences::instance();
    store.remove(kSelectedBaseMap);
    // Just removed, so always the satellite basemap: every run starts on it.
    const QString stored = store.getString(kSelectedBaseMap).value_or(satellite().toString());
    // The fallback text goes through the same reader as a stored choice, so what toString writes
    // must stay readable by fromJson. An exception from either step ends in the task.
    const MapTileProvider read = MapTileProvider::fromJson(json::parse(stored));
    setTileLayer(
        TileLayerConstants(MapTileProvider{read.mapTileType, read.mapName, read.attribution}));
    co_return;
}

QCoro::Task<void> MapConstants::setBasemapSelection(MapTileType type) {
    MapTileProvider provider = providerOf(type);
    // Has to stay before the next statement for two reasons: a write that throws leaves the
    // coroutine before the current layer is touched, and the provider is moved away below.
    SharedPreferences::instance().setString(kSelectedBaseMap, provider.toString());
    setTileLayer(TileLayerConstants(std::move(provider)));
    co_return;
}

TileLayerConstants MapConstants::tileLayer() {
    std::optional<TileLayerConstants>& layer = currentTileLayer();
    // Made on request, so the endpoint and key are read as they stand at that time. The layer is
    // then kept, and a later setMapsEndpoint does not change it.
    if (!layer) {
        layer.emplace(satellite());
    }
    return *layer;
}

// Tells nobody. Copies handed out earlier keep the old basemap, and views that refresh on
// TileCubit read tileLayer again, so this must run before changeTile.
void MapConstants::setTileLayer(TileLayerConstants layer) {
    currentTileLayer() = std::move(layer);
}

QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> MapConstants::readVectorMapStyle(
    QString address) {
    // Checked before the wait and not again after it. If reads A and B both start on an empty slot
    // and B ends first, A's style replaces B's in the slot, and A's is what later calls get.
    if (vectorStyleSlot() == nullptr) {
        mapview::StyleReader reader(styleNetwork(), [](const QString&) {});
        // The result goes to a local first; when the read throws, the slot stays empty and the
        // next call tries again. The address is taken by value, so it lives in the coroutine
        // across the wait.
        std::shared_ptr<const mapview::VectorStyle> read =
            co_await reader.read(QUrl(address), devicePixelRatio());
        vectorStyleSlot() = std::move(read);
    }
    // Shares ownership, so a map that holds the style keeps it after forgetVectorMapStyle or a
    // replacement.
    std::shared_ptr<const mapview::VectorStyle> style = vectorStyleSlot();
    co_return style;
}

void MapConstants::forgetVectorMapStyle() {
    vectorStyleSlot().reset();
}

}  // namespace tarnwell
