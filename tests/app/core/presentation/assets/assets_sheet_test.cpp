// Draws every picture with its key on a light and a dark ground into one sheet for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "core/presentation/assets/picture_check.h"

namespace tarnwell {
namespace {

// With four columns of 380 pixels the sheet is always 1520 wide; only its height grows with the
// number of keys.
constexpr int kSheetColumns = 4;
constexpr int kSheetCellWidth = 380;
constexpr int kSheetCellHeight = 112;
constexpr int kPictureBox = 64;
const QColor kLightGround(0xFF, 0xFF, 0xFF);
const QColor kDarkGround(0x1E, 0x1A, 0x2E);

// The picture of a key fitted into the box, keeping its proportions.
void paintPicture(QPainter& painter, const QString& file, const QRectF& box) {
    // Anything that is not a PNG is read as an SVG. A file that cannot be read paints nothing,
    // which the ink count in the test then shows.
    if (file.endsWith(QStringLiteral(".png"))) {
        const QImage image(file);
        // Scales up as well as down: in a box of 80 by 72 a square picture becomes 72 by 72. Half
        // the fitted size taken from the centre gives its top left corner.
        const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted), image);
        return;
    }
    QSvgRenderer renderer(file);
    // SVGs fill only three quarters of the box, so a square one is drawn 54 by 54 in a box of 80
    // by 72.
    const QSizeF fitted = renderer.viewBoxF().size().scaled(box.size() * 0.75, Qt::KeepAspectRatio);
    renderer.render(&painter,
                    QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted));
}

// Fills the sheet row by row: index 5 is column 1 of row 1, so its cell starts at (380, 112).
QRect cellOf(qsizetype index) {
    return QRect(static_cast<int>(index % kSheetColumns) * kSheetCellWidth,
                 static_cast<int>(index / kSheetColumns) * kSheetCellHeight, kSheetCellWidth,
                 kSheetCellHeight);
}

// Inset by 8 pixels and 80 by 72 in size. The painting and the ink count both take their boxes
// from here, so they cannot drift apart.
QRect lightBoxOf(const QRect& cell) {
    return QRect(cell.left() + 8, cell.top() + 8, kPictureBox + 16, kPictureBox + 8);
}

// Moved by 88 pixels, the light box's width of 80 and a gap of 8.
QRect darkBoxOf(const QRect& cell) {
    return lightBoxOf(cell).translated(kPictureBox + 24, 0);
}

QImage drawAssetsSheet(const QStringList& keys) {
    // Rounds up so that a last, partly filled row gets its space: 9 keys need (9 + 3) / 4 = 3
    // rows.
    const int rows = static_cast<int>((keys.size() + kSheetColumns - 1) / kSheetColumns);
    QImage sheet(kSheetColumns * kSheetCellWidth, rows * kSheetCellHeight,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is filled before anything is drawn.
    sheet.fill(QColor(0xF5, 0xF5, 0xF5));
    // Declared after the sheet and so destroyed before it, as a painter must not outlive the
    // device it paints on.
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const QRect cell = cellOf(index);
        const QString file =
            testing::pictureFileOf(QStringLiteral(TARNWELL_ASSETS_DIR), keys[index]);
        painter.fillRect(lightBoxOf(cell), kLightGround);
        painter.fillRect(darkBoxOf(cell), kDarkGround);
        paintPicture(painter, file, lightBoxOf(cell));
        paintPicture(painter, file, darkBoxOf(cell));
        painter.setPen(QColor(0x0A, 0x18, 0x39));
        // QRect::right() is the last column inside the box. In the first cell the dark box ends at
        // 175, so the text starts at 185 and is 188 wide, ending at 372 of 379.
        const QRect text(darkBoxOf(cell).right() + 10, cell.top() + 8,
                         cell.right() - darkBoxOf(cell).right() - 16, kPictureBox + 8);
        QString wrapped = keys[index];
        // The zero-width space after each slash offers a line break there, as keys hold no blanks
        // to wrap at.
        wrapped.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
        painter.drawText(text, Qt::AlignVCenter | Qt::TextWrapAnywhere, wrapped);
    }
    return sheet;
}

// Pixels in the box that differ from its ground.
int inkIn(const QImage& sheet, const QRect& box, const QColor& ground) {
    int inked = 0;
    // QRect's bottom and right still belong to the box, hence the inclusive bounds. The comparison
    // is exact, so a faintly tinted edge pixel counts as ink.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            inked += sheet.pixelColor(x, y) != ground ? 1 : 0;
        }
    }
    return inked;
}

TEST(AssetsSheetTest, DrawsEveryPictureWithItsKeyOnLightAndDarkGrounds) {
    const QStringList keys = testing::allPictureKeys(
        {QStringLiteral(TARNWELL_APP_SOURCE_DIR), QStringLiteral(TARNWELL_QUILLMERE_SOURCE_DIR)});
    const QImage sheet = drawAssetsSheet(keys);
    // Saving does not create folders; mkpath also succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR)));
    const QString path = QStringLiteral(TARNWELL_SCREENSHOT_DIR "/assets_sheet.png");
    ASSERT_TRUE(sheet.save(path));
    // Reads the file back, since a sheet that did not decode would have an empty size.
    EXPECT_EQ(QImage(path).size(), sheet.size());

    // White icons vanish on the light ground and dark ones on the dark: each must show on one.
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const QRect cell = cellOf(index);
        const int inked = inkIn(sheet, lightBoxOf(cell), kLightGround)
                          + inkIn(sheet, darkBoxOf(cell), kDarkGround);
        // The two boxes hold 11520 pixels together. More than 40 must differ, so a picture that
        // paints nothing, or just a few specks, fails.
        EXPECT_GT(inked, 40) << keys[index].toStdString();
    }
}

}  // namespace
}  // namespace tarnwell
