#pragma once

#include <QAbstractButton>
#include <QString>

class QSvgRenderer;

namespace tarnwell {

// A white round button over a map, an SVG asset drawn in its middle at the given size. While
// the asset cannot be read the button still shows its circle.
class CircularIconButton : public QAbstractButton {
    Q_OBJECT
public:
    CircularIconButton(const QString& iconKey, int side, int iconSide, QWidget* parent = nullptr);

    const QString& iconKey() const { return iconKey_; }
    bool hasPicture() const;
    int iconSide() const { return iconSide_; }

    QSize sizeHint() const override { return {side_, side_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconKey_;
    int side_;
    int iconSide_;
    QSvgRenderer* renderer_;
};

}  // namespace tarnwell
