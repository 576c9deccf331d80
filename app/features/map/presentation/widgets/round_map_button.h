#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QString>

class QPainter;

namespace tarnwell {

// A raised round button over a map: a disc in the theme's primary colour with a picture in its
// middle, or a drawing of the subclass's when the picture cannot be read.
class RoundMapButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 56;
    static constexpr int kIconSide = 24;

    explicit RoundMapButton(QWidget* parent = nullptr);

    // False when the picture could not be read (the drawing stands in).
    bool hasIcon() const { return !icon_.isNull(); }
    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    // The picture at an asset key; a missing file leaves the stand-in.
    void showIcon(const QString& assetKey);
    void paintEvent(QPaintEvent* event) override;
    // Drawn in white inside the picture's box.
    virtual void paintStandIn(QPainter& painter, const QRectF& box) const = 0;

private:
    QIcon icon_;
};

}  // namespace tarnwell
