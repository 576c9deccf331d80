#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace tarnwell {

// An SVG drawing in a square of a fixed size, tinted in one colour when one is given; a blank
// square while the file is missing.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(QString file, int size, std::optional<QColor> tint = std::nullopt,
               QWidget* parent = nullptr);

    const QString& file() const { return file_; }
    void setFile(QString file);
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    std::optional<QColor> tint_;
};

}  // namespace tarnwell
