#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tarnwell {

// One basemap to choose: its 72 by 72 picture with rounded corners in a white frame whose 4 px
// border is light purple while it is the current basemap, and its label below in the accent
// colour. A tap calls the action.
class BasemapTile : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kHighlight = QColor(0xBC, 0x93, 0xFF);
    static constexpr int kPictureSize = 72;
    static constexpr int kBorder = 4;
    static constexpr int kRadius = 8;

    BasemapTile(const QString& label, const QString& pictureAsset, std::function<void()> onTap,
                QWidget* parent = nullptr);

    const QString& label() const { return label_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    // The frame's border colour: the highlight, else white.
    QColor borderColor() const { return highlighted_ ? kHighlight : QColor(Qt::white); }

protected:
private:
    class Frame;

    QString label_;
    Frame* frame_;
    bool highlighted_ = false;
};

}  // namespace tarnwell
