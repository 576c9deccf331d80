/*
 * Drives an expanding tile and a one-open-at-a-time panel list with mouse clicks and a hand-set
 * animation clock. A click on a header changes the state and calls the callback at once, while the
 * body's height and the icon's turn follow the animation's current time. Closing runs the same
 * animation backwards, so time 0 is the closed end and 200 the open end. The tile also writes its
 * state to page storage, from which a tile made later under the same key starts.
 */
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "quillmere/src/reusable_widgets/expand_icon.h"
#include "quillmere/src/reusable_widgets/expansion_body.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "quillmere/src/reusable_widgets/expansion_panel_list.h"
#include "support/element_fixture.h"

namespace quillmere::testing {
namespace {

// A tile in a shown window, with a line edit as its body and the calls it makes recorded.
class CustomExpansionTileTest : public ::testing::Test {
protected:
    CustomExpansionTile* makeTile(bool initiallyExpanded, QWidget* trailing = nullptr) {
        CustomExpansionTile::Settings settings;
        settings.title = new QLabel(QStringLiteral("Site"));
        settings.trailing = trailing;
        // The fixture keeps a plain pointer to the body, which is valid only until the next
        // makeTile deletes the tile that holds it.
        edit = new QLineEdit();
        settings.body = edit;
        settings.initiallyExpanded = initiallyExpanded;
        settings.pageStorage = storage;
        settings.storageKey = QStringLiteral("group");
        settings.onExpansionChanged = [this](bool open) {
            calls.push_back(open);
        };
        // The old tile goes before the new one is made, as when a view is rebuilt. On the first
        // call the pointer is null and the delete does nothing. The storage is kept, so the new
        // tile can find the old state.
        delete tile;
        tile = new CustomExpansionTile(std::move(settings), *standInTheme(), &window);
        tile->resize(360, 200);
        // A child widget counts as visible only inside a shown window, so the visibility checks
        // depend on this.
        window.show();
        return tile;
    }
    // The animation moved to a point of its 200 ms, as a frame at that time would find it.
    void stepTo(int milliseconds) { tile->motion()->animation()->setCurrentTime(milliseconds); }

    QWidget window;
    QPointer<CustomExpansionTile> tile;
    QLineEdit* edit = nullptr;
    std::shared_ptr<PageStorage> storage = std::make_shared<PageStorage>();
    std::vector<bool> calls;
};

TEST_F(CustomExpansionTileTest, StartsOpenAtOnceOrClosedWithTheBodyBuiltButHidden) {
    makeTile(true);
    EXPECT_TRUE(tile->isExpanded());
    EXPECT_DOUBLE_EQ(tile->heightFactor(), 1.0);
    // An initially open tile starts at its end value, without running the animation.
    EXPECT_EQ(tile->motion()->animation()->state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(edit->isVisible());

    // No click has stored a state yet, so the setting alone decides how this second tile starts.
    makeTile(false);
    EXPECT_DOUBLE_EQ(tile->heightFactor(), 0.0);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(tile->body(), edit);
    EXPECT_EQ(tile->bodyBox()->sizeHint().height(), 0);
}

TEST_F(CustomExpansionTileTest, OpeningTurnsTheExpandIconAndGrowsTheBodyOverTwoHundredMs) {
    makeTile(false);
    ASSERT_NE(tile->expandIcon(), nullptr);
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    EXPECT_EQ(calls, std::vector<bool>{true});
    // The body is shown as soon as opening starts, even though its height is still to grow.
    EXPECT_TRUE(edit->isVisible());

    struct Step {
        int ms;
        double share;
    };
    // At 100 of 200 ms the progress is 0.5 and the height share is easeIn(0.5). The icon makes
    // half a turn in all, so its turn is half the share at each step.
    for (const Step step :
         {Step{0, 0.0}, Step{100, ExpansionMotion::easeIn(0.5)}, Step{200, 1.0}}) {
        SCOPED_TRACE(step.ms);
        stepTo(step.ms);
        EXPECT_NEAR(tile->heightFactor(), step.share, 1e-9);
        EXPECT_NEAR(tile->expandIcon()->turns(), step.share / 2, 1e-9);
    }
    EXPECT_GT(ExpansionMotion::easeIn(0.5), 0.0);
    EXPECT_LT(ExpansionMotion::easeIn(0.5), 0.5);  // ease-in: slow at first
    EXPECT_EQ(storage->value("group"), QVariant(true));
}

TEST_F(CustomExpansionTileTest, ClosingShrinksTheBodyToNothingAndKeepsItBuilt) {
    makeTile(true);
    // The typed text marks this very widget, so a body rebuilt on reopening would be noticed by
    // its empty edit.
    QTest::keyClicks(edit, "kerb");
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    EXPECT_EQ(calls, std::vector<bool>{false});
    stepTo(100);
    EXPECT_NEAR(tile->heightFactor(), ExpansionMotion::easeIn(0.5), 1e-9);
    EXPECT_TRUE(edit->isVisible());
    // Time 0 is where closing ends, and only there is the body hidden; halfway, at 100, it is
    // still visible.
    stepTo(0);
    EXPECT_DOUBLE_EQ(tile->heightFactor(), 0.0);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(storage->value("group"), QVariant(false));

    // Opened again, the body is the same one with what was typed.
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    stepTo(200);
    EXPECT_EQ(tile->body(), edit);
    EXPECT_EQ(edit->text(), "kerb");
}

TEST_F(CustomExpansionTileTest, ATileMadeAgainInThePlaceKeepsTheStoredState) {
    makeTile(true);
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    // The tile asks to start open, but the false stored by the click takes precedence.
    makeTile(true);
    EXPECT_FALSE(tile->isExpanded());
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(CustomExpansionTileTest, AGivenTrailingControlTakesThePlaceOfTheIcon) {
    auto* trailing = new QLabel(QStringLiteral("3"));
    makeTile(false, trailing);
    EXPECT_EQ(tile->expandIcon(), nullptr);
    EXPECT_EQ(tile->header()->trailing(), trailing);
}

TEST_F(CustomExpansionTileTest, ANewHeaderBorderIsDrawnAtTheNextPaint) {
    makeTile(true);
    // A fixed size makes sure that the pixel sampled below lies well away from the corners.
    tile->header()->resize(200, 48);
    const BoxBorder error{QColor(0xE6, 0x00, 0x60), 2.0};
    tile->setHeaderBorder(error);
    EXPECT_EQ(tile->header()->border(), error);
    const QImage drawn = tile->header()->grab().toImage();
    // The border is 2 wide, so the middle of the top row falls inside it. The position comes from
    // the image's own width, since a grab can have more pixels than the widget has units.
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 0).rgb(), error.color.rgb());
    // An empty border removes the drawn one, and the same pixel must lose the error colour.
    tile->setHeaderBorder(std::nullopt);
    const QImage plain = tile->header()->grab().toImage();
    EXPECT_NE(plain.pixelColor(plain.width() / 2, 0).rgb(), error.color.rgb());
}

TEST(ExpansionPanelListTest, OpensOnePanelAtATimeAndTellsTheClosingFirst) {
    std::vector<std::pair<int, bool>> calls;
    QWidget window;
    auto* list = new ExpansionPanelList(
        [&calls](int position, bool open) { calls.emplace_back(position, open); }, &window);
    std::vector<ExpansionPanelList::Panel> panels;
    for (const char* value : {"a", "b", "c"}) {
        panels.push_back({QString::fromLatin1(value), new QLabel(value), new QLabel(value)});
    }
    list->setPanels(std::move(panels), QStringLiteral("a"));
    window.show();
    EXPECT_EQ(list->openValue(), "a");

    QTest::mouseClick(list->headerRowAt(1), Qt::LeftButton);
    // One click gives two calls, with the closing of panel 0 told before the opening of panel 1,
    // so a receiver never sees two panels open.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_EQ(list->openValue(), "b");
    // Puts the closing panel at the closed end of its motion, since its body is hidden only there.
    list->motionAt(0)->animation()->setCurrentTime(0);
    EXPECT_FALSE(list->bodyAt(0)->isVisible());

    calls.clear();
    QTest::mouseClick(list->headerRowAt(1), Qt::LeftButton);
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, false}}));
    // A click on the open panel closes it and opens no other, so the list may have no open value.
    EXPECT_EQ(list->openValue(), std::nullopt);
}

}  // namespace
}  // namespace quillmere::testing
