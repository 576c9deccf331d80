/*
 * Checks that the background of nested layout groups alternates with depth: odd levels take the
 * shadow colour and even levels the surface.
 */
#include "quillmere/src/global/form_ui_utils.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(FormUiUtilsTest, NestedLayoutGroupsAlternateShadowAndSurface) {
    const QColor shadow(0xEE, 0xEE, 0xF2);
    const QColor surface(Qt::white);
    // A default QColor is invalid. On level 1 it is replaced by black, while level 2 never needs
    // it.
    const struct {
        int level;
        QColor shadow;
        QColor expected;
    } cases[] = {
        {0, shadow, surface},
        {1, shadow, shadow},
        {2, shadow, surface},
        {3, shadow, shadow},
        {1, QColor(), QColor(Qt::black)},
        {2, QColor(), surface},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FormUiUtils::getLayoutGroupBackgroundColor(each.level, each.shadow, surface),
                  each.expected)
            << "level " << each.level;
    }
}

}  // namespace
}  // namespace quillmere
