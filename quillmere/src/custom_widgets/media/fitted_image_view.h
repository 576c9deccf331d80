#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "quillmere/src/enums/image_fit.h"

namespace quillmere {

// An image file drawn into the view's box with a fit (cover, contain, fitWidth, fill); a file
// that does not decode shows a grey box with a crossed frame in its place.
class FittedImageView final : public QWidget {
    Q_OBJECT

public:
    static inline const QColor kFailureColor = QColor(0xBD, 0xBD, 0xBD);

    FittedImageView(const QString& path, ImageFit fit, QWidget* parent = nullptr);

    void setPath(const QString& path);
    const QString& path() const { return path_; }
    const QImage& image() const { return image_; }
    bool hasFailed() const { return image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF imageTarget() const;
    void paintFailure(QPainter& painter) const;

    QString path_;
    QImage image_;
    ImageFit fit_;
};

}  // namespace quillmere
