/*
 * Describes an image by its source and renders it when that source is a file. The two factories
 * fix which combinations exist: an asset always has a square size and the cover fit, a file may
 * have no size and then renders at its own.
 */
#include "quillmere/src/core/image_view.h"

#include <QImageReader>

namespace quillmere {

ImageView::ImageView(QString source, bool isAsset, std::optional<int> squareSize, ImageFit fit)
    : source_(std::move(source)), isAsset_(isAsset), squareSize_(squareSize), fit_(fit) {
}

ImageView ImageView::file(QString path, std::optional<int> squareSize, ImageFit fit) {
    return {std::move(path), false, squareSize, fit};
}

ImageView ImageView::asset(QString assetPath, int squareSize) {
    return {std::move(assetPath), true, squareSize, ImageFit::cover};
}

QImage ImageView::render() const {
    if (isAsset_) {
        return {};
    }
    QImageReader reader(source_);
    // Applies the orientation stored in the file while reading, so the crop below works on the
    // upright picture.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull() || !squareSize_) {
        return image;
    }
    const int side = *squareSize_;
    const QImage covering =
        image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Cuts the middle out: 400x300 with side 100 scales to 133x100, and the copy starts at x 16, y
    // 0.
    return covering.copy((covering.width() - side) / 2, (covering.height() - side) / 2, side, side);
}

}  // namespace quillmere
