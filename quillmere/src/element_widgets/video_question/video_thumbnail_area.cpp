/*
 * Lays out one square tile per video and fills each from its thumbnail file, or from a coroutine
 * that makes the thumbnail first. The constructor does all the layout for a fixed width, so
 * another width needs a new area. making_ counts the coroutines still running, and the one that
 * brings it to zero emits thumbnailsMade.
 */
#include "quillmere/src/element_widgets/video_question/video_thumbnail_area.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <cmath>

#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"
#include "quillmere/src/reusable_widgets/flow_layout.h"

namespace quillmere {

// Comparisons with NaN are false, so it is tested by itself; otherwise it would fall to the narrow
// count. 549.9 gives 5, 550 gives 8.
int VideoThumbnailArea::countPerRow(double width) {
    return std::isnan(width) || width >= kWideFrom ? kWideCount : kNarrowCount;
}

// For 600 pixels: 8 a row, (600 - 6 - 32) / 8 - 4 = 66.25. Eight tiles of 66, seven gaps of 8 and
// two insets of 6 take 596, so the row fits.
double VideoThumbnailArea::thumbnailSize(double width) {
    const int count = countPerRow(width);
    return (width - 6 - 4.0 * count) / count - 4;
}

VideoThumbnailArea::VideoThumbnailArea(std::vector<VideoItem> videos, double width,
                                       const MediaPathGuard& guard, Services services,
                                       QWidget* parent)
    : QFrame(parent), videos_(std::move(videos)), width_(width) {
    setObjectName(QStringLiteral("videoThumbnailArea"));
    const double side = thumbnailSize(width);
    // Narrow widths give a negative side, such as -4 for 26 pixels; those and non-finite sides
    // become 0 before rounding to an int.
    const int shownSide = std::isfinite(side) && side > 0 ? qRound(side) : 0;
    auto* flow = new FlowLayout(2 * kTileMargin, 2 * kTileMargin, this);
    const int inset = kBorderWidth + kTileMargin;
    flow->setContentsMargins(inset, inset, inset, inset);
    for (std::size_t index = 0; index < videos_.size(); ++index) {
        auto* tile = new PhotoTile(shownSide, this);
        tiles_.push_back(tile);
        flow->addWidget(tile);
        connect(tile, &PhotoTile::tapped, this,
                [this, index] { emit videoTapped(static_cast<int>(index)); });
        const VideoItem& video = videos_[index];
        try {
            guard.check(video.path());
            guard.check(video.thumbnailPath());
        } catch (const UnsafeMediaPathException&) {
            tile->setView(std::nullopt);
            continue;
        }
        if (QFile::exists(video.thumbnailPath())) {
            tile->setView(ImageView::file(video.thumbnailPath(), shownSide));
        } else {
            // Raised before the call, since the coroutine starts at once and may reach its
            // decrement before returning here.
            ++making_;
            static_cast<void>(makeThumbnail(this, tile, video, shownSide, guard, services));
        }
    }
}

QCoro::Task<void> VideoThumbnailArea::makeThumbnail(QPointer<VideoThumbnailArea> area,
                                                    QPointer<PhotoTile> tile, VideoItem video,
                                                    int side, MediaPathGuard guard,
                                                    Services services) {
    // Stays empty when making fails, and the tile is then given no image.
    std::optional<ImageView> made;
    try {
        made = co_await video.createThumbnailWidget(side, guard, std::move(services.thumbnails),
                                                    std::move(services.frames));
    } catch (const std::exception& error) {
        qWarning().noquote() << "No thumbnail of" << video.path() << error.what();
        made.reset();
    }
    if (tile) {
        tile->setView(made);
    }
    // The tile and the area are tested separately because either may be destroyed during the wait.
    // Failures are caught above, so they count down too.
    if (area && --area->making_ == 0) {
        emit area->thumbnailsMade();
    }
}

void VideoThumbnailArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCanvas, kBorderWidth));
    painter.setBrush(kCanvas);
    // The pen is centred on the outline, so moving it in by half the border, 1 pixel, keeps the
    // whole stroke inside the widget.
    const double half = kBorderWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);
}

}  // namespace quillmere
