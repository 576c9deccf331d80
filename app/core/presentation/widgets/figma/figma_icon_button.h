#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>

namespace tarnwell {

// A glyph of the panel headers drawn in one colour, with no padding and no minimum touch size,
// so that it sits flush with the text beside it. Its size may differ on a tablet in portrait; it
// follows the window it lies in. A disabled button is drawn the same and takes no press.
class FigmaIconButton : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QString kClose = QStringLiteral("assets/icons/close.svg");
    static inline const QString kArrowBackIos = QStringLiteral("assets/icons/arrow_back_ios.svg");

    FigmaIconButton(QString glyph, QColor color, int size, int tabletPortraitSize,
                    QWidget* parent = nullptr);

    const QString& glyph() const { return glyph_; }
    QColor color() const { return color_; }
    // The size chosen for the window the button lies in now.
    int glyphSize() const { return glyphSize_; }

    QSize sizeHint() const override;

    // The file of a glyph in the engine's asset folder.
    static QString glyphFile(const QString& glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToWindow();
    QPixmap tinted() const;

    QString glyph_;
    QColor color_;
    int size_;
    int tabletPortraitSize_;
    int glyphSize_;
};

}  // namespace tarnwell
