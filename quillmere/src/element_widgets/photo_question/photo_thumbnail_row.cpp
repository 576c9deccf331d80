/*
 * Builds a fixed row of photo tiles for one given width. The width picks the tile limit, the limit
 * gives the tile side, and the constructor makes tiles for the first photos up to that limit. Each
 * tile's tap is sent on as photoTapped with its position in the list, so callers must keep the
 * photos in the viewer's order.
 */
#include "quillmere/src/element_widgets/photo_question/photo_thumbnail_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

// An unsafe path costs only its own tile the picture; the exception goes no further, so the rest
// of the row is still built.
std::optional<ImageView> rowTileView(const PhotoItem& photo, double side,
                                     const MediaPathGuard& guard) {
    try {
        // Rounding a value that is not finite to an int is undefined, so such a side is passed on
        // as 0.
        return photo.createThumbnailWidget(std::isfinite(side) ? qRound(side) : 0, guard);
    } catch (const UnsafeMediaPathException&) {
        return std::nullopt;
    }
}

}  // namespace

int PhotoThumbnailRow::tileLimit(double width) {
    return width < kNarrowBelow ? kNarrowLimit : kWideLimit;
}

// Width 400 with 5 tiles gives (400 - 6 - 20) / 5 - 4 = 70.8. Five such tiles, four gaps of 8 and
// two insets of 6 come to 398, just inside the width.
double PhotoThumbnailRow::tileSize(double width, int limit) {
    return (width - 6 - 4.0 * limit) / limit - 4;
}

PhotoThumbnailRow::PhotoThumbnailRow(const std::vector<PhotoItem>& photos, double width,
                                     const MediaPathGuard& guard, const EngineTheme& theme,
                                     QWidget* parent)
    : QFrame(parent), width_(width), limit_(tileLimit(width)) {
    setObjectName(QStringLiteral("photoThumbnailRow"));
    const double side = tileSize(width, limit_);
    auto* row = new QHBoxLayout(this);
    // 2 + 4 = 6 pixels, which keeps the tiles clear of the painted border.
    const int inset = kBorderWidth + kTileMargin;
    row->setContentsMargins(inset, inset, inset, inset);
    row->setSpacing(2 * kTileMargin);
    const std::size_t shown = std::min<std::size_t>(photos.size(), limit_);
    QColor cover =
        theme.colorScheme.onSurface.isValid() ? theme.colorScheme.onSurface : QColor(Qt::black);
    // About half of 255, so the photo under the cover shows through.
    cover.setAlpha(127);
    const QColor coverText = theme.elevatedButton && theme.elevatedButton->text.color
                                 ? *theme.elevatedButton->text.color
                                 : QColor(Qt::white);
    for (std::size_t index = 0; index < shown; ++index) {
        auto* tile = new PhotoTile(side, this);
        tile->setView(rowTileView(photos[index], side, guard));
        tiles_.push_back(tile);
        row->addWidget(tile);
        connect(tile, &PhotoTile::tapped, this,
                [this, index] { emit photoTapped(indexOpenedBy(index)); });
    }
    if (photos.size() > static_cast<std::size_t>(limit_) && !tiles_.empty()) {
        // The photo beneath the cover is not counted: 12 photos in 5 tiles pass on 7.
        tiles_.back()->setMoreCover(static_cast<int>(photos.size()) - limit_, cover, coverText);
    }
    row->addStretch(1);
}

int PhotoThumbnailRow::indexOpenedBy(std::size_t tile) const {
    return static_cast<int>(tile);
}

void PhotoThumbnailRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBorderColor, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so the rectangle moves in by half the border, 1 pixel, to
    // keep the whole stroke inside the widget.
    const double half = kBorderWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);
}

}  // namespace quillmere
