#pragma once

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <memory>

#include "core/config/map_tile_provider.h"
#include "core/presentation/widgets/figma/i_list_item.h"

class QLabel;

namespace tarnwell {

class BasemapTile;
class ExpandController;
class ExpandablePanel;
class SvgPicture;
class TileCubit;

// The basemap entry at the top of the layer list: the heading "My Base Maps" with a chevron
// that opens, over 300 ms, the satellite and street tiles side by side. The tile of the current
// basemap has a light purple border; the tiles follow every state of the basemap holder, and the
// entry stays open across a change of basemap. It starts collapsed.
class BaseMapSelectionListItem : public IListItem {
    Q_OBJECT
public:
    static inline const QString kHeading = QStringLiteral("My Base Maps");
    static inline const QString kSatelliteLabel = QStringLiteral("Satellite");
    static inline const QString kStreetLabel = QStringLiteral("Street");
    static inline const QString kSatellitePicture =
        QStringLiteral("assets/images/basemap/basemap_satellite.png");
    static inline const QString kStreetPicture =
        QStringLiteral("assets/images/basemap/basemap_street.png");
    static constexpr int kChevronSize = 20;
    static constexpr int kTileGap = 24;

    // Without a basemap holder the tiles keep the highlight they were built with.
    explicit BaseMapSelectionListItem(std::shared_ptr<TileCubit> tiles, QWidget* parent = nullptr);

    bool isExpanded() const { return isExpanded_; }
    ExpandController* controller() const { return controller_; }
    QWidget* heading() const { return heading_; }
    SvgPicture* chevron() const { return chevron_; }
    BasemapTile* satelliteTile() const { return satelliteTile_; }
    BasemapTile* streetTile() const { return streetTile_; }

    // Makes the basemap of the map name and type current: MapConstants' layer, the forms
    // engine's map settings and the basemap holder's two states, in this order and at once;
    // then the choice is stored, which the task waits for.
    [[nodiscard]] QCoro::Task<void> changeTileProvider(QString mapName, MapTileType type) const;

private:
    void followController();
    void refreshTiles();
    void choose(const QString& mapName, MapTileType type);

    std::shared_ptr<TileCubit> tiles_;
    bool isExpanded_ = false;
    ExpandController* controller_;
    QWidget* heading_;
    SvgPicture* chevron_;
    BasemapTile* satelliteTile_;
    BasemapTile* streetTile_;
    ExpandablePanel* panel_;
};

}  // namespace tarnwell
