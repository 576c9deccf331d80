#pragma once

#include <QFrame>
#include <vector>

#include "quillmere/src/models/photo_item.h"

namespace quillmere {

class MediaPathGuard;
class PhotoTile;
struct EngineTheme;

// The photo question's row of its newest photos: up to five tiles below 550 pixels of width,
// else up to eight, each (w - 6 - 4c) / c - 4 across, in a frame with a 2-pixel border of
// rounded corners. With more photos than tiles the last tile carries "+N more". Built for one
// width and kept as it is until the question clears it.
class PhotoThumbnailRow final : public QFrame {
    Q_OBJECT

public:
    static constexpr double kNarrowBelow = 550;
    static constexpr int kNarrowLimit = 5;
    static constexpr int kWideLimit = 8;
    static constexpr int kTileMargin = 4;
    static constexpr int kBorderWidth = 2;
    static constexpr double kRadius = 8;
    static inline const QColor kBorderColor = QColor(0xFA, 0xFA, 0xFA);

    // The photos sorted newest first; paths outside the guard's folder show the placeholder.
    PhotoThumbnailRow(const std::vector<PhotoItem>& photos, double width,
                      const MediaPathGuard& guard, const EngineTheme& theme,
                      QWidget* parent = nullptr);

    // Tiles at most for the width; a width that is not a number counts as wide.
    static int tileLimit(double width);
    // The side of a tile; not a number for such a width.
    static double tileSize(double width, int limit);

    double width() const { return width_; }
    const std::vector<PhotoTile*>& tiles() const { return tiles_; }
    // The viewer index that tile i opens.
    int indexOpenedBy(std::size_t tile) const;

signals:
    void photoTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double width_;
    int limit_;
    std::vector<PhotoTile*> tiles_;
};

}  // namespace quillmere
