#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

#include "quillmere/src/reusable_widgets/dotted_border.h"

namespace quillmere {

class PaintingCanvas;

// The signature pad's drawing box: a dotted border, a light background with the hint "Your
// Signature Here" (turned a quarter when the box is not wider than high) and the canvas over
// all of it. The hint goes once a stroke begins and comes back when the canvas is blank again.
class SignaturePadArea final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kHint = QStringLiteral("Your Signature Here");
    static inline const QColor kBackground = QColor(0xF5, 0xF5, 0xF5);
    static inline const QColor kHintColor = QColor(0xE0, 0xE0, 0xE0);

    SignaturePadArea(PaintingCanvas* canvas, const QColor& borderColor, QFont hintFont,
                     QWidget* parent = nullptr);

    PaintingCanvas* canvas() const { return canvas_; }
    bool isHintTurned() const { return width() <= height(); }
    bool isHintShown() const;

signals:
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintHint(QPainter& painter) const;

    PaintingCanvas* canvas_;
    DottedBorder border_;
    QFont hintFont_;
};

}  // namespace quillmere
