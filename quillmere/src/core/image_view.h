#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "quillmere/src/enums/image_fit.h"

namespace quillmere {

// What a media answer's view shows: an image file, or one of the application's image assets,
// cropped to cover a square when a size is given.
class ImageView {
public:
    static ImageView file(QString path, std::optional<int> squareSize,
                          ImageFit fit = ImageFit::cover);
    static ImageView asset(QString assetPath, int squareSize);

    const QString& source() const { return source_; }
    bool isAsset() const { return isAsset_; }
    std::optional<int> squareSize() const { return squareSize_; }
    ImageFit fit() const { return fit_; }

    // The file's image, cropped to cover the square when there is one. A null image for an
    // asset, which the view finds among the application's assets, or a file that does not
    // decode.
    QImage render() const;

    bool operator==(const ImageView&) const = default;

private:
    ImageView(QString source, bool isAsset, std::optional<int> squareSize, ImageFit fit);

    QString source_;
    bool isAsset_;
    std::optional<int> squareSize_;
    ImageFit fit_;
};

}  // namespace quillmere
