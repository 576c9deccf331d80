/*
 * Draws every known icon into one grid image, saves it as a PNG beside the test binary and then
 * counts pixels to prove that no icon is blank. The drawing function and the check share the cell
 * constants, but each writes the offsets 40 and 14 itself, so a move of the large icon has to be
 * made in both places.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/global/icon_manager.h"

namespace quillmere {
namespace {

constexpr int kColumns = 5;
constexpr int kCellWidth = 220;
constexpr int kCellHeight = 112;
constexpr double kIconSize = 48;

// Every icon at 48 pixels on white and, beside it, at 24 on the form's shaded group colour,
// with its name: the sheet that a person reviews.
QImage drawIconSheet(const QStringList& names) {
    // Rounds up so that a partly filled last row still gets its space: 11 names give (11 + 4) / 5
    // = 3 rows.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (qsizetype index = 0; index < names.size(); ++index) {
        const int left = static_cast<int>(index % kColumns) * kCellWidth;
        const int top = static_cast<int>(index / kColumns) * kCellHeight;
        painter.setPen(QColor(0xDD, 0xDD, 0xE3));
        // A rectangle's outline reaches one pixel past the given size, so one is taken off to keep
        // the right and bottom lines out of the next cell.
        painter.drawRect(left, top, kCellWidth - 1, kCellHeight - 1);
        const QRectF large(left + 40, top + 14, kIconSize, kIconSize);
        IconManager::getSpecificSizeIcon(names[index], kIconSize).paint(painter, large);
        const QRectF shaded(left + 120, top + 14, 48, 48);
        painter.fillRect(shaded, QColor(0xEE, 0xEE, 0xF2));
        // Insets of 12 on each side leave 48 - 24 = 24 pixels, so the small icon sits centred on
        // its shaded square.
        IconManager::getSpecificSizeIcon(names[index], 24)
            .paint(painter, shaded.adjusted(12, 12, -12, -12));
        painter.setPen(QColor(0x2F, 0x2F, 0x38));
        painter.drawText(QRectF(left + 4, top + 72, kCellWidth - 8, 32), Qt::AlignCenter,
                         names[index]);
    }
    return sheet;
}

TEST(IconSheetTest, DrawsTheWholeIconSetForReview) {
    const QImage sheet = drawIconSheet(IconNames::all());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/quillmere_icons.png");
    ASSERT_TRUE(sheet.save(path));

    // Every cell's icon area holds ink, so no icon came out blank.
    for (qsizetype index = 0; index < IconNames::all().size(); ++index) {
        // Covers just the large icon's square. The border, the shaded square at 120 and the name
        // at 72 all lie outside it, so a pixel that is not white comes from the icon.
        const int left = static_cast<int>(index % kColumns) * kCellWidth + 40;
        const int top = static_cast<int>(index / kColumns) * kCellHeight + 14;
        int inked = 0;
        for (int y = top; y < top + static_cast<int>(kIconSize); ++y) {
            for (int x = left; x < left + static_cast<int>(kIconSize); ++x) {
                inked += sheet.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 20) << IconNames::all()[index].toStdString();
    }
    // Reads the file back from disk, which shows that the PNG was really written and can be
    // decoded.
    EXPECT_EQ(QImage(path).size(), sheet.size());
}

}  // namespace
}  // namespace quillmere
