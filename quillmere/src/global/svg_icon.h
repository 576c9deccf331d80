#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace quillmere {

// One of the engine's icons at a square size in logical pixels: what the views draw.
class SvgIcon {
public:
    SvgIcon(QString name, double size) : name_(std::move(name)), size_(size) {}

    const QString& name() const { return name_; }
    double width() const { return size_; }
    double height() const { return size_; }

    // "packages/quillmere/assets/icons/<name>.svg"
    QString assetPath() const;
    // The asset in the package's compiled resources.
    QString resourcePath() const;
    // Whether the asset exists and reads as SVG.
    bool isValid() const;

    // Draws the icon scaled into the target; nothing when the asset is missing.
    void paint(QPainter& painter, const QRectF& target) const;
    // The icon at its size, transparent around the drawing.
    QImage toImage(qreal devicePixelRatio = 1.0) const;

    bool operator==(const SvgIcon&) const = default;

private:
    QString name_;
    double size_;
};

}  // namespace quillmere
