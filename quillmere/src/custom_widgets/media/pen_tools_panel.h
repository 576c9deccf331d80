#pragma once

#include <QWidget>

class QBoxLayout;

namespace quillmere {

class ColorSelector;
class PaintingController;
class StrokeWidthSelector;

// The drawing screen's pen tools with 24 pixels at the sides: the colour and the width picker
// side by side when the width left for them is more than 550, else one above the other in a
// box 140 high. Both follow the controller's pen and set it.
class PenToolsPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSidePadding = 24;
    static constexpr int kSideBySideAbove = 550;
    static constexpr int kStackedHeight = 140;

    explicit PenToolsPanel(PaintingController* controller, QWidget* parent = nullptr);

    ColorSelector* colorSelector() const { return colors_; }
    StrokeWidthSelector* strokeWidthSelector() const { return widths_; }
    bool isSideBySide() const { return sideBySide_; }
    static bool fitsSideBySide(int availableWidth) { return availableWidth > kSideBySideAbove; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void followPen();
    void arrange(bool sideBySide);

    PaintingController* controller_;
    ColorSelector* colors_;
    StrokeWidthSelector* widths_;
    QBoxLayout* row_;
    bool sideBySide_ = false;
};

}  // namespace quillmere
