/*
 * Lays out one row of the layer list and paints its background by hand, choosing between a bottom
 * rule and a full fill by whether the row is editable.
 */
#include "map_layer_selection_list_item.h"

#include <QHBoxLayout>
#include <QPainter>

#include "core/presentation/widgets/tap_handler.h"

namespace tarnwell {

MapLayerSelectionListItem::MapLayerSelectionListItem(bool isEditable, QWidget* checkbox,
                                                     QWidget* title, std::function<void()> onTap,
                                                     QWidget* parent)
    : IListItem(title, parent), isEditable_(isEditable), checkbox_(checkbox) {
    setObjectName(QStringLiteral("mapLayerSelectionListItem"));
    setCursor(Qt::PointingHandCursor);
    TapHandler::install(this, std::move(onTap));
    checkbox_->setParent(this);
    // The layout also takes over the title, so the row owns both widgets.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    row->setSpacing(kGap);
    row->addWidget(checkbox_, 0, Qt::AlignTop);
    row->addWidget(title, 1, Qt::AlignTop);
}

void MapLayerSelectionListItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEditable_) {
        // The last pixel line, at height() - 1, drawn across the full width and not inset by the
        // padding.
        painter.fillRect(QRect(0, height() - 1, width(), 1), kRowGrey);
    } else {
        painter.fillRect(rect(), kRowGrey);
    }
}

}  // namespace tarnwell
