/*
 * Builds a collapsible header over two picture tiles and switches the basemap when a tile is
 * tapped. A tap goes through choose into a detached switchBasemap, which replaces the shared
 * MapConstants layer and then notifies through the TileCubit; the cubit's state change leads back
 * to refreshTiles, which reads the highlight from MapConstants and not from the tap. Opening and
 * closing runs apart from this, from the header row through the ExpandController to the panel and
 * the chevron.
 */
#include "base_map_selection_list_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "basemap_tile.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/expandable_panel.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/info_icons.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "core/presentation/widgets/tap_handler.h"
#include "features/form/domain/forms_engine_factory.h"

namespace tarnwell {

namespace {

// Not a member: nothing of the entry is needed once the switch has started, and the entry
// may go while the choice is stored.
QCoro::Task<void> switchBasemap(QString mapName, MapTileType type,
                                std::shared_ptr<TileCubit> tiles) {
    // Vector gets the street attribution, every other type the satellite one.
    QList<AttributionItem> attribution = type == MapTileType::vector
                                             ? MapConstants::streetMapAttribution()
                                             : MapConstants::satelliteMapAttribution();
    // Has to come first: the forms settings below are derived from this layer, and refreshTiles
    // reads it when the cubit emits.
    MapConstants::setTileLayer(
        TileLayerConstants(MapTileProvider{type, std::move(mapName), std::move(attribution)}));
    quillmere::FormsEngine::setSettings(
        quillmere::FormsEngineSettings{mapSettingsOf(MapConstants::tileLayer())});
    // A null cubit skips only the notification; the layer, the forms settings and the stored
    // choice still change.
    if (tiles != nullptr) {
        tiles->changeTile();
    }
    // A QCoro task starts running when it is called, so everything above is done before the caller
    // gets control back; only the storing may suspend.
    co_await MapConstants::setBasemapSelection(type);
}

QWidget* basemapHeading() {
    auto* heading = new QLabel(BaseMapSelectionListItem::kHeading);
    heading->setObjectName(QStringLiteral("basemapHeading"));
    heading->setTextFormat(Qt::PlainText);
    applyTextStyle(heading, FigmaTextTheme::HeadlineS().withColor(FigmaColors::kValueText));
    return heading;
}

}  // namespace

BaseMapSelectionListItem::BaseMapSelectionListItem(std::shared_ptr<TileCubit> tiles,
                                                   QWidget* parent)
    : IListItem(new QWidget, parent),
      tiles_(std::move(tiles)),
      controller_(new ExpandController(false, this)),
      heading_(basemapHeading()),
      chevron_(
          new SvgPicture(InfoIcons::expandArrowFile(false), kChevronSize, FigmaColors::kAccent)),
      satelliteTile_(new BasemapTile(
          kSatelliteLabel, kSatellitePicture,
          [this] { choose(MapConstants::satellite().mapName, MapTileType::raster); })),
      streetTile_(
          new BasemapTile(kStreetLabel, kStreetPicture,
                          [this] { choose(MapConstants::street().mapName, MapTileType::vector); })),
      panel_(nullptr) {
    setObjectName(QStringLiteral("baseMapSelectionListItem"));
    // The base class takes a title widget, but the heading sits in the header row here, so the
    // empty placeholder stays out of sight.
    title()->hide();
    chevron_->setObjectName(QStringLiteral("basemapChevron"));

    auto* headerRow = new QWidget(this);
    headerRow->setObjectName(QStringLiteral("basemapHeaderRow"));
    headerRow->setCursor(Qt::PointingHandCursor);
    TapHandler::install(headerRow, [this] { controller_->toggle(); });
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(0, 12, 0, 12);
    header->setSpacing(8);
    // The heading and the chevron were built without a parent; adding them to the installed layout
    // hands them to the header row. Stretch 1 gives the heading the spare width and pushes the
    // chevron to the right edge.
    header->addWidget(heading_, 1, Qt::AlignVCenter);
    header->addWidget(chevron_, 0, Qt::AlignVCenter);

    auto* tilesRow = new QWidget;
    tilesRow->setObjectName(QStringLiteral("basemapTiles"));
    auto* row = new QHBoxLayout(tilesRow);
    row->setContentsMargins(0, 0, 0, 12);
    row->setSpacing(kTileGap);
    row->addWidget(satelliteTile_);
    row->addWidget(streetTile_);
    // Takes up the spare width, so both tiles stay together at the left.
    row->addStretch(1);
    panel_ = new ExpandablePanel(controller_, nullptr, tilesRow, QEasingCurve::InOutCubic, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(headerRow);
    column->addWidget(panel_);

    connect(controller_, &ExpandController::changed, this,
            &BaseMapSelectionListItem::followController);
    if (tiles_ != nullptr) {
        connect(tiles_.get(), &StateHolderBase::stateChanged, this,
                &BaseMapSelectionListItem::refreshTiles);
    }
    // The signal reports only later changes, so the highlight for the basemap already in use is
    // set here.
    refreshTiles();
}

QCoro::Task<void> BaseMapSelectionListItem::changeTileProvider(QString mapName,
                                                               MapTileType type) const {
    // Hands a copy of the shared pointer to the coroutine, so its frame holds no reference to this
    // entry.
    return switchBasemap(std::move(mapName), type, tiles_);
}

// Runs for header taps and for changes made through controller() alike, so the flag and the
// chevron are updated together.
void BaseMapSelectionListItem::followController() {
    isExpanded_ = controller_->isExpanded();
    chevron_->setFile(InfoIcons::expandArrowFile(isExpanded_));
}

// Matches by map name: at a name that is neither satellite nor street, both tiles lose their
// highlight.
void BaseMapSelectionListItem::refreshTiles() {
    const QString current = MapConstants::tileLayer().provider.mapName;
    satelliteTile_->setHighlighted(MapConstants::satellite().mapName == current);
    streetTile_->setHighlighted(MapConstants::street().mapName == current);
}

// A tap on the current basemap is not filtered out: the whole switch runs again, including the
// cubit's notification and the storing.
void BaseMapSelectionListItem::choose(const QString& mapName, MapTileType type) {
    runDetached(changeTileProvider(mapName, type));
}

}  // namespace tarnwell
