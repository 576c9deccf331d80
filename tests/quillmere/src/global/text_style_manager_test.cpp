/*
 * Checks how a text style is picked for a screen, scaled by the system text factor and measured as
 * one line of text. Three fixed contexts cover a phone and a tablet held both ways. The text
 * factor is global, so the fixture puts it back to 1.0 after each test.
 */
#include "quillmere/src/global/text_style_manager.h"

#include <gtest/gtest.h>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/system_text_scale.h"
#include "support/fake_view_context.h"

namespace quillmere {
namespace {

class TextStyleManagerTest : public ::testing::Test {
protected:
    void TearDown() override { SystemTextScale::setFactor(1.0); }

    const testing::FakeViewContext phone_{{390, 844}};
    const testing::FakeViewContext tabletPortrait_{{800, 1280}};
    // The same two lengths as the portrait tablet, swapped, so that orientation alone decides
    // between them.
    const testing::FakeViewContext tabletLandscape_{{1280, 800}};
};

TEST_F(TextStyleManagerTest, TakesTheTabletStyleOnlyOnATabletInPortrait) {
    const TextStyle usual = FormEngineTextTheme::BodyRegularM();
    const TextStyle tablet = FormEngineTextTheme::BodySemiBoldXL();
    EXPECT_EQ(TextStyleManager::getTextStyle(phone_, usual, tablet), usual);
    EXPECT_EQ(TextStyleManager::getTextStyle(tabletLandscape_, usual, tablet), usual);
    EXPECT_EQ(TextStyleManager::getTextStyle(tabletPortrait_, usual, tablet), tablet);
}

TEST_F(TextStyleManagerTest, OverridesTheColourAndScalesTheSizeOnly) {
    SystemTextScale::setFactor(1.5);
    const TextStyle style =
        TextStyleManager::getTextStyle(phone_, FormEngineTextTheme::BodyRegularL(),
                                       FormEngineTextTheme::BodyRegularXXL(), QColor(Qt::red));
    // The base size of 16 times 1.5 gives 24. The height stays 1.5 because it is a ratio of the
    // size, and scaling it too would enlarge the line spacing twice.
    EXPECT_EQ(style.size, 24);
    EXPECT_EQ(style.height, 1.5);
    EXPECT_EQ(style.weight, 400);
    EXPECT_EQ(style.color, QColor(Qt::red));

    const TextStyle coloured = FormEngineTextTheme::BodyRegularL().withColor(Qt::blue);
    // With no colour argument, the style keeps its own colour.
    EXPECT_EQ(TextStyleManager::getTextStyle(phone_, coloured, coloured).color, QColor(Qt::blue));
}

TEST_F(TextStyleManagerTest, MeasuresTextOnOneLine) {
    const TextStyle style = FormEngineTextTheme::BodyRegularL();
    const QSizeF empty = TextStyleManager::calculateTextSize(QString(), style);
    const QSizeF short_ = TextStyleManager::calculateTextSize(QStringLiteral("12"), style);
    const QSizeF long_ = TextStyleManager::calculateTextSize(QStringLiteral("1234567890"), style);
    const QSizeF spaced =
        TextStyleManager::calculateTextSize(QStringLiteral("1234567890 1234567890"), style);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_GT(short_.width(), 0);
    // Ten digits against two should be about five times as wide; asking for four leaves room for
    // differences between fonts.
    EXPECT_GT(long_.width(), short_.width() * 4);
    // No width limit: a long text stays on one line.
    EXPECT_GT(spaced.width(), long_.width() * 2);
    // One line is 16 * 1.5 = 24 high, so text that had wrapped would measure at least 48.
    EXPECT_EQ(spaced.height(), 24);
    EXPECT_EQ(short_.height(), 24);
    const QSizeF larger = TextStyleManager::calculateTextSize(
        QStringLiteral("12"), FormEngineTextTheme::BodyRegularXXL());
    EXPECT_GT(larger.width(), short_.width());
    EXPECT_EQ(larger.height(), 32);
}

}  // namespace
}  // namespace quillmere
