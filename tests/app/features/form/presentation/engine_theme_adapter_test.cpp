/*
 * Converts both app themes with EngineThemeAdapter::fromTheme and checks the colours, text styles,
 * input border and button style that come out. Some slots are compared with the source theme's own
 * value, which pins the mapping; others are compared with literal colours and sizes, which also
 * pins the palette behind it. The two converted themes are then compared with each other.
 */
#include <gtest/gtest.h>

#include "core/presentation/theme/app_theme.h"
#include "features/form/presentation/engine_theme_adapter.h"

namespace tarnwell {
namespace {

TEST(EngineThemeAdapterTest, TheEngineReadsTheSlotsOfBothThemes) {
    // Addresses are listed because an initializer list of the themes themselves would copy them.
    for (const ThemeData* theme : {&smallTheme(), &largeTheme()}) {
        const quillmere::EngineTheme engine = EngineThemeAdapter::fromTheme(*theme);
        EXPECT_EQ(engine.colorScheme.surface, QColor(Qt::white));
        EXPECT_EQ(engine.colorScheme.error, QColor(0xE6, 0x00, 0x60));
        EXPECT_EQ(engine.colorScheme.onError, theme->colorScheme.onError);
        EXPECT_EQ(engine.colorScheme.primaryDark, theme->primaryColorDark);
        EXPECT_EQ(engine.colorScheme.shadow, theme->colorScheme.shadow);
        EXPECT_EQ(engine.textTheme.headlineMedium, theme->textTheme.headlineMedium);
        EXPECT_EQ(engine.textTheme.labelLarge, theme->textTheme.labelLarge);
        EXPECT_EQ(engine.textTheme.bodySmall, theme->textTheme.bodySmall);
        EXPECT_EQ(engine.helperStyle, theme->inputDecoration.helperStyle);
        EXPECT_EQ(engine.colorScheme.primaryContainer, theme->colorScheme.primaryContainer);
        EXPECT_EQ(engine.colorScheme.surfaceContainer, theme->colorScheme.surfaceContainer);
        EXPECT_EQ(engine.colorScheme.secondaryContainer, QColor(0x3B, 0x46, 0x60));
        EXPECT_EQ(engine.colorScheme.secondary, theme->colorScheme.secondary);
        EXPECT_EQ(engine.focusedInputBorder, theme->inputDecoration.focusedBorder.color);
        // Stops the test here when the style is absent, because the lines below dereference the
        // optional without asking again.
        ASSERT_TRUE(engine.elevatedButton.has_value());
        EXPECT_EQ(engine.elevatedButton->background, QColor(0x78, 0x27, 0xFF));
        EXPECT_EQ(engine.elevatedButton->foreground, QColor(Qt::white));
        // The size is 18 in the large theme too, so the button's text does not grow as the body
        // text at the end does.
        EXPECT_EQ(engine.elevatedButton->text.size, 18);
        EXPECT_EQ(engine.elevatedButton->text.weight, 700);
        EXPECT_EQ(engine.elevatedButton->elevation, 4);
        EXPECT_EQ(engine.elevatedButton->radius, 30);
    }
    // The large theme differs only by its larger text.
    const auto small = EngineThemeAdapter::fromTheme(smallTheme());
    const auto large = EngineThemeAdapter::fromTheme(largeTheme());
    EXPECT_EQ(small.colorScheme.primary, large.colorScheme.primary);
    EXPECT_GT(large.textTheme.bodyMedium.size, small.textTheme.bodyMedium.size);
}

}  // namespace
}  // namespace tarnwell
