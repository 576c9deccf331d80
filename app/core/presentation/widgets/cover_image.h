#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace tarnwell {

// An image asset scaled to cover the whole view, centred; a plain fill while the asset is
// missing.
class CoverImage : public QWidget {
    Q_OBJECT
public:
    explicit CoverImage(const QString& assetKey, QWidget* parent = nullptr);

    bool hasImage() const { return !image_.isNull(); }
    QString assetKey() const { return assetKey_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString assetKey_;
    QPixmap image_;
};

}  // namespace tarnwell
