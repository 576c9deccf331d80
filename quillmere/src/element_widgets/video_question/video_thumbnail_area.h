#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QPointer>
#include <memory>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/video_item.h"

namespace quillmere {

class IVideoFrameGrabber;
class IVideoThumbnailService;
class PhotoTile;

// The video question's thumbnails, newest first, wrapping row after row: eight a row from 550
// pixels of width (or a width that is not a number), else five, each (w - 6 - 4n) / n - 4
// across, in a box of the canvas colour with a 2-pixel border and rounded corners. A thumbnail
// file that exists shows at once; otherwise it is made first (the thumbnail service, else a
// frame of the player), showing nothing meanwhile and the placeholder when it cannot be made.
class VideoThumbnailArea final : public QFrame {
    Q_OBJECT

public:
    static constexpr double kWideFrom = 550;
    static constexpr int kNarrowCount = 5;
    static constexpr int kWideCount = 8;
    static constexpr int kTileMargin = 4;
    static constexpr int kBorderWidth = 2;
    static constexpr double kRadius = 8;
    // The canvas colour of the engine's light theme.
    static inline const QColor kCanvas = QColor(0xFA, 0xFA, 0xFA);

    struct Services {
        std::shared_ptr<IVideoThumbnailService> thumbnails;
        std::shared_ptr<IVideoFrameGrabber> frames;
    };

    VideoThumbnailArea(std::vector<VideoItem> videos, double width, const MediaPathGuard& guard,
                       Services services, QWidget* parent = nullptr);

    static int countPerRow(double width);
    // The side of a thumbnail; not a number for such a width.
    static double thumbnailSize(double width);

    double width() const { return width_; }
    const std::vector<VideoItem>& videos() const { return videos_; }
    const std::vector<PhotoTile*>& tiles() const { return tiles_; }
    // The thumbnails still being made; their tiles show nothing meanwhile.
    int thumbnailsBeingMade() const { return making_; }

signals:
    void videoTapped(int index);
    // The last thumbnail being made is done, made or not.
    void thumbnailsMade();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> makeThumbnail(QPointer<VideoThumbnailArea> area,
                                                         QPointer<PhotoTile> tile, VideoItem video,
                                                         int side, MediaPathGuard guard,
                                                         Services services);

    std::vector<VideoItem> videos_;
    double width_;
    std::vector<PhotoTile*> tiles_;
    int making_ = 0;
};

}  // namespace quillmere
