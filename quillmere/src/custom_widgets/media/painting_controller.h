#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "quillmere/src/custom_widgets/media/free_style_drawable.h"

class QPainter;

namespace quillmere {

// What a painting canvas shows and what its bars read: the free-hand pen, the strokes with their
// undo and redo lists, an optional background picture and the canvas's size as laid out. Every
// stroke is one undo step and a new stroke empties the redo list; the background is no step.
// changed follows every change, so views that depend on it rebuild.
class PaintingController final : public QObject {
    Q_OBJECT

public:
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 5;

    struct Settings {
        QColor freeStyleColor = Qt::black;
        double freeStyleStrokeWidth = 5;
        // Zooming (wheel, pinch) and panning (right button, two fingers) of the canvas.
        bool scalingEnabled = false;
        double minScale = kMinScale;
        double maxScale = kMaxScale;
    };

    explicit PaintingController(QObject* parent = nullptr);
    explicit PaintingController(Settings settings, QObject* parent = nullptr);

    const Settings& settings() const { return settings_; }
    void setFreeStyleColor(const QColor& color);
    void setFreeStyleStrokeWidth(double width);

    // Oldest first.
    const std::vector<FreeStyleDrawable>& drawables() const { return drawables_; }
    // The strokes taken back, the latest undone last.
    const std::vector<FreeStyleDrawable>& undoneDrawables() const { return undone_; }
    bool canUndo() const { return !drawables_.empty(); }
    bool canRedo() const { return !undone_.empty(); }

    void addDrawable(FreeStyleDrawable drawable);
    void undo();
    void redo();
    // Removes every stroke; nothing is left to undo or redo.
    void clearDrawables();

    const std::optional<QImage>& background() const { return background_; }
    void setBackground(QImage image);
    void removeBackground();

    // The canvas's size in its own coordinates: what the strokes' paths are measured in.
    QSizeF canvasSize() const { return canvasSize_; }
    void setCanvasSize(const QSizeF& size);

    // The background stretched over the image and the strokes scaled from the canvas's size to
    // the pixel size; transparent where neither lies. A null image when it cannot be allocated.
    QImage renderImage(const QSize& pixelSize) const;
    // The final render of a drawing at the background's own pixel size: renderImage's picture,
    // drawn onto an opaque 32-bit background itself, so that a large photo is not copied when
    // nothing else shares it. The background then carries the strokes (shown under them it looks
    // the same) and changed is not emitted: a caller that goes on editing sets the photo again.
    // A null image without a background.
    QImage renderOntoBackground();
    // Draws the background and the strokes into the canvas's own rectangle.
    void paintContent(QPainter& painter) const;

signals:
    void changed();

private:
    QImage renderedBackground(const QSize& pixelSize) const;
    void paintBackground(QPainter& painter, const QRectF& target) const;
    void paintStrokes(QPainter& painter, double scaleX = 1, double scaleY = 1) const;
    // The strokes scaled from the canvas to the image's size.
    void paintStrokesOnto(QImage& image) const;

    Settings settings_;
    std::vector<FreeStyleDrawable> drawables_;
    std::vector<FreeStyleDrawable> undone_;
    std::optional<QImage> background_;
    QSizeF canvasSize_;
};

}  // namespace quillmere
