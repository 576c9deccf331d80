/*
 * Builds a fixed-height, non-interactive map view, then adds the tile layer and the credits, both
 * following the tile state found from the context.
 */
#include "map_value_widget.h"

#include "core/config/cubit/tile_cubit.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/presentation/app/top_level_blocs.h"
#include "default_value_widget.h"
#include "mapview/map_view.h"

namespace tarnwell {

TextStyle MapValueWidget::getStyle(const QWidget* context) const {
    // A short-lived default value lends its style, so both kinds of value look alike as text.
    return DefaultValueWidget(description()).getStyle(context);
}

QWidget* MapValueWidget::build(const QWidget* context) const {
    mapview::MapOptions options;
    options.initialCenter = point_;
    options.initialZoom = zoom_;
    options.backgroundColor = QColor(0xE0, 0xE0, 0xE0);
    options.interactive = false;
    auto* map = new mapview::MapView(options);
    map->setObjectName(QStringLiteral("mapValueWidget"));
    map->setFixedHeight(kHeight);
    map->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Follows the basemap choice where the root view provides it; built once otherwise.
    std::shared_ptr<TileCubit> tiles = TopLevelBlocs::find<TileCubit>(context);
    map->layers().add(std::make_unique<TileLayerWidget>(std::move(tiles), std::nullopt));
    // Looked up again because the first pointer was moved into the tile layer. The context is
    // searched, as the new map has no parent yet.
    new AttributionWidget(map, TopLevelBlocs::find<TileCubit>(context));
    return map;
}

}  // namespace tarnwell
