/*
 * Covers the small shared widgets: the action bar, the elevated and the icon button, the invisible
 * widget and the icon font. A fake view context stands in for the screen, so the same widget can
 * be built for a phone and for a tablet and its measures compared. Most checks read geometry or
 * state, and where drawing itself matters the test looks at the pixels of an image.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>

#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/invisible_widget.h"
#include "quillmere/src/reusable_widgets/material_icons.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"
#include "support/element_fixture.h"
#include "support/fake_view_context.h"

namespace quillmere::testing {
namespace {

const QString kUndo = QStringLiteral("packages/quillmere/assets/icons/undo.svg");

// Counts the pixels that are neither fully transparent nor opaque white, so a drawing on a clear
// or white ground is told from a blank one.
int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0 && image.pixel(x, y) != qRgb(255, 255, 255)) {
                ++inked;
            }
        }
    }
    return inked;
}

TEST(SharedBarsTest, ABarWithOnlyATrailingEntryShowsItAtTheRightEnd) {
    struct Case {
        QSizeF screen;
        int inset;
        int gap;
    };
    // The insets and gaps belong to the screen in the context and not to the bar, which is 600
    // wide in both cases.
    for (const Case& entry : {Case{kPhonePortrait, 16, 4}, Case{kTabletPortrait, 28, 12}}) {
        const FakeViewContext context(entry.screen);
        auto* done = new QLabel(QStringLiteral("Done"));
        ActionBar bar({.trailing = done, .height = 56}, context, *standInTheme());
        bar.resize(600, 56);
        bar.show();
        QCoreApplication::processEvents();
        // QRect::right() is the last column inside the rectangle, hence the 1. On the phone this
        // gives 600 - 1 - 16 - 4 = 579, and on the tablet 600 - 1 - 28 - 12 = 559.
        EXPECT_EQ(done->geometry().right(), 600 - 1 - entry.inset - entry.gap);
        // The single label is the trailing entry itself, so the bar adds no empty label for the
        // title it was not given.
        EXPECT_EQ(bar.findChildren<QLabel*>().size(), 1);
        EXPECT_EQ(bar.height(), 56);
    }
}

TEST(SharedBarsTest, EntriesRunFromTitleToTrailingWithTheMiddleCentred) {
    const FakeViewContext context(kPhonePortrait);
    const QString title = QStringLiteral("Photo");
    auto* cancel = new QLabel(QStringLiteral("Cancel"));
    auto* undo = new QLabel(QStringLiteral("U"));
    auto* middle = new QLabel(QStringLiteral("M"));
    auto* remove = new QLabel(QStringLiteral("D"));
    auto* done = new QLabel(QStringLiteral("Done"));
    // The designated initialisers have to follow the order of the fields in the struct, which is
    // not the order in which the entries stand in the bar.
    ActionBar bar({.trailing = done,
                   .leading = cancel,
                   .leftItems = std::vector<QWidget*>{undo},
                   .rightItems = std::vector<QWidget*>{remove},
                   .middleItems = std::vector<QWidget*>{middle},
                   .title = title,
                   .height = 56},
                  context, *standInTheme());
    bar.resize(800, 56);
    bar.show();
    // The positions are final only once the layout has run, which showing the bar and processing
    // its events brings about.
    QCoreApplication::processEvents();
    EXPECT_LT(cancel->x(), undo->x());
    EXPECT_LT(undo->x(), middle->x());
    EXPECT_LT(middle->x(), remove->x());
    EXPECT_LT(remove->x(), done->x());
    // The middle group sits between two equal flexible spaces.
    const int leftSpace = middle->x() - (undo->geometry().right() + 12);
    const int rightSpace = remove->x() - (middle->geometry().right() + 12);
    // An odd number of spare pixels cannot be halved evenly, so the two spaces may differ by one.
    EXPECT_NEAR(leftSpace, rightSpace, 1);
}

TEST(SharedBarsTest, AButtonWithoutAnActionShowsTheDisabledBackgroundAndDoesNotReact) {
    const FakeViewContext context(kPhonePortrait);
    int presses = 0;
    SmallElevatedButton enabled({.label = QStringLiteral("Done"),
                                 .onPressed = [&presses] { ++presses; },
                                 .backgroundColor = QColor(0x78, 0x27, 0xFF),
                                 .disabledBackgroundColor = QColor(0xB6, 0xB6, 0xB6),
                                 .foregroundColor = Qt::white},
                                context, *standInTheme());
    // The empty function is the only difference from the enabled button, so the missing action
    // alone must cause the disabled state and colour.
    SmallElevatedButton disabled({.label = QStringLiteral("Done"),
                                  .onPressed = {},
                                  .backgroundColor = QColor(0x78, 0x27, 0xFF),
                                  .disabledBackgroundColor = QColor(0xB6, 0xB6, 0xB6),
                                  .foregroundColor = Qt::white},
                                 context, *standInTheme());
    enabled.show();
    disabled.show();
    QTest::mouseClick(&enabled, Qt::LeftButton);
    QTest::mouseClick(&disabled, Qt::LeftButton);
    // Both buttons were clicked, and only the one with an action counted.
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(disabled.isEnabled());
    EXPECT_EQ(disabled.currentBackground(), QColor(0xB6, 0xB6, 0xB6));
    const QImage drawn = disabled.grab().toImage();
    // The sample is taken from the middle of row 3, near the top edge, to meet the background
    // rather than the label's text.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 3), QColor(0xB6, 0xB6, 0xB6));
}

TEST(SharedBarsTest, AnIconButtonDrawsItsIconAtTheDeviceSizeAndMayDoNothing) {
    const FakeViewContext phone(kPhonePortrait);
    const FakeViewContext tablet(kTabletPortrait);
    // An empty action is allowed: the button is still drawn, and a click on it must do nothing
    // instead of calling an empty std::function, which would throw.
    CustomIconButton idle(kUndo, {}, phone);
    int taps = 0;
    CustomIconButton active(
        kUndo, [&taps] { ++taps; }, tablet);
    idle.show();
    active.show();
    // Neither button is given a size, so the 24 and 32 come from the phone and tablet contexts.
    EXPECT_EQ(idle.size(), QSize(24, 24));
    EXPECT_EQ(active.size(), QSize(32, 32));
    QTest::mouseClick(&idle, Qt::LeftButton);
    QTest::mouseClick(&active, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(idle.hasAction());
    EXPECT_GT(inkedPixels(idle.grab().toImage()), 20);
}

TEST(SharedBarsTest, TheInvisibleWidgetTakesNoRoom) {
    InvisibleWidget invisible;
    EXPECT_EQ(invisible.sizeHint(), QSize(0, 0));
    // The maximum size matters as well as the hint, because a layout may stretch a widget beyond
    // its hint.
    EXPECT_EQ(invisible.maximumSize(), QSize(0, 0));
}

TEST(SharedBarsTest, TheClearGlyphComesFromTheIconFontByName) {
    // Without the font the name would be drawn with ordinary letters and the checks below would
    // mean nothing, so the test stops here.
    ASSERT_TRUE(MaterialIcons::isAvailable());
    QImage glyph(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. The white ground also suits inkedPixels, which leaves
    // white out of its count.
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    painter.setFont(MaterialIcons::font(32));
    painter.setPen(Qt::black);
    painter.drawText(glyph.rect(), Qt::AlignCenter, MaterialIcons::kClear);
    // The painter has to finish before the image is read.
    painter.end();
    // One glyph, not the letters of its name: its ink stays inside a 32 pixel square.
    const QFontMetrics metrics(MaterialIcons::font(32));
    // The advance for a 32 pixel glyph may exceed the square by two pixels at most, while the name
    // spelled out in letters would be wider.
    EXPECT_LE(metrics.horizontalAdvance(MaterialIcons::kClear), 34);
    EXPECT_GT(inkedPixels(glyph), 30);
}

}  // namespace
}  // namespace quillmere::testing
