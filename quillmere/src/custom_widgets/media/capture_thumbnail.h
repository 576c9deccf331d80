#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace quillmere {

// The last capture's picture in the shutter panel, 52 by 52: framed and rounded when it has one,
// empty otherwise.
class CaptureThumbnail final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 52;

    CaptureThumbnail(QColor frame, QColor background, QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }
    bool isEmpty() const { return image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor frame_;
    QColor background_;
    QImage image_;
};

}  // namespace quillmere
