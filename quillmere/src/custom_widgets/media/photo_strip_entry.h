#pragma once

#include <QColor>
#include <QWidget>

namespace quillmere {

class PhotoTile;

// One entry of the viewer's strip: the photo's tile inside a 3-pixel border, 2 pixels inside it
// and 4 around it; the border shows in the highlight colour while the entry is current.
class PhotoStripEntry final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorder = 3;
    static constexpr int kInner = 2;
    static constexpr int kOuter = 4;

    // side: the entry's square side.
    PhotoStripEntry(int side, QColor highlight, QWidget* parent = nullptr);

    PhotoTile* tile() const { return tile_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor highlight_;
    PhotoTile* tile_;
    bool highlighted_ = false;
};

}  // namespace quillmere
