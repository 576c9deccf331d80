/*
 * Draws one basemap choice as a rounded picture above a label and passes taps on the tile to a
 * callback. The frame asks the tile for its border colour each time it paints, so setHighlighted
 * only has to store the flag and request a repaint.
 */
#include "basemap_tile.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/tap_handler.h"

namespace tarnwell {

// The framed picture; a plain fill stands in while the picture is missing.
class BasemapTile::Frame : public QWidget {
public:
    // Runs while the tile is still being constructed, before its highlight flag is initialised, so
    // the tile is only stored here and not queried.
    Frame(const QString& pictureAsset, BasemapTile* tile)
        : QWidget(tile),
          tile_(tile),
          picture_(AppAssets::imagePath(pictureAsset, devicePixelRatioF())) {
        // 72 for the picture plus 4 on each side gives 80 by 80.
        setFixedSize(kPictureSize + 2 * kBorder, kPictureSize + 2 * kBorder);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath frame;
        // The outer radius is 8 + 4 = 12, which keeps the border equally wide around the corners.
        frame.addRoundedRect(QRectF(rect()), kRadius + kBorder, kRadius + kBorder);
        painter.fillPath(frame, tile_->borderColor());
        const QRectF inner(kBorder, kBorder, kPictureSize, kPictureSize);
        QPainterPath clip;
        clip.addRoundedRect(inner, kRadius, kRadius);
        // Set after the border is filled, since the clip limits all later drawing to the picture's
        // rounded area.
        painter.setClipPath(clip);
        if (picture_.isNull()) {
            painter.fillRect(inner, QColor(0xED, 0xED, 0xED));
        } else {
            // Scales the picture to fill the 72 by 72 square, whatever its own proportions.
            painter.drawPixmap(inner.toRect(), picture_);
        }
    }

private:
    BasemapTile* tile_;
    QPixmap picture_;
};

BasemapTile::BasemapTile(const QString& label, const QString& pictureAsset,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), label_(label), frame_(new Frame(pictureAsset, this)) {
    setObjectName(QStringLiteral("basemapTile"));
    setCursor(Qt::PointingHandCursor);
    TapHandler::install(this, std::move(onTap));
    auto* name = new QLabel(label_, this);
    name->setObjectName(QStringLiteral("basemapTileLabel"));
    name->setAlignment(Qt::AlignHCenter);
    applyTextStyle(name,
                   FigmaTextTheme::BodyMediumS().withSize(12).withColor(FigmaColors::kAccent));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(frame_, 0, Qt::AlignHCenter);
    column->addWidget(name, 0, Qt::AlignHCenter);
}

// Setting the same value again causes no repaint, so callers may refresh freely.
void BasemapTile::setHighlighted(bool highlighted) {
    if (highlighted_ != highlighted) {
        highlighted_ = highlighted;
        frame_->update();
    }
}

}  // namespace tarnwell
