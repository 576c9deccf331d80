// The face of the header action buttons: colours, the two layouts at each device size, the break
// into two lines in a narrow cell, and equal cells in a row.
#include "core/presentation/widgets/figma/action_button_look.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <string>
#include <vector>

#include "core/presentation/widgets/figma/i_action_button.h"
#include "support/info_fixture.h"

namespace tarnwell {
namespace {

const QString kIcon = QStringLiteral("assets/icons/job/job_location_icon.svg");

class ActionButtonLookTest : public testing::InfoTest {
protected:
    // Gives the window its device size before the look is placed in it, since the sizes under test
    // follow the window. The fixed width stands in for the cell that a row of buttons would give.
    ActionButtonLook* showAt(QSize window, ActionButtonLook* look, int width) {
        window_->resize(window);
        look->setFixedWidth(width);
        place(look);
        return look;
    }
};

TEST_F(ActionButtonLookTest, EachVariantHasItsColoursAndOnlyTheInactiveOnesAreDisabled) {
    struct Case {
        ActionButtonVariant variant;
        QColor background;
        QColor foreground;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {ActionButtonVariant::primary, QColor(0x78, 0x27, 0xFF), Qt::white, true},
        {ActionButtonVariant::secondary, QColor(0xF5, 0xF5, 0xF5), QColor(0x78, 0x27, 0xFF), true},
        {ActionButtonVariant::destructive, QColor(0xE6, 0x00, 0x60), Qt::white, true},
        {ActionButtonVariant::inactiveLight, QColor(0xF5, 0xF5, 0xF5), QColor(0xB6, 0xB6, 0xB6),
         false},
        {ActionButtonVariant::inactiveDark, QColor(0xB6, 0xB6, 0xB6), Qt::white, false},
    };
    for (const Case& each : cases) {
        auto* look = showAt(testing::kPhone, new ActionButtonLook("Map", kIcon, each.variant), 120);
        EXPECT_EQ(look->colors().background, each.background);
        EXPECT_EQ(look->colors().foreground, each.foreground);
        // The label must take the variant's foreground too, not only the colour set that the look
        // reports.
        EXPECT_EQ(look->labelStyle().color, each.foreground);
        EXPECT_EQ(look->isEnabled(), each.enabled);
        // The fill reaches the middle of the button; the corners stay clear.
        const QImage shot = look->grab().toImage();
        // Two pixels in from the left edge at half height is past the curve of the corners and
        // still left of the icon and label, so only the fill is sampled.
        EXPECT_EQ(shot.pixelColor(2, look->height() / 2), each.background);
        EXPECT_NE(shot.pixelColor(0, 0), each.background);
        // Removed before the next variant is placed, so that one look at a time stands in the
        // window.
        delete look;
    }
}

// On a phone the line is 20 high, and 20 + 4 beats the icon's 16, so the icon layout is 12 + 24 +
// 12 = 48. On a tablet it is 24 + 4 = 28 against 20, which gives 52. The label-only layout comes
// to the same 48 and 52, so buttons with and without an icon match in height.
TEST_F(ActionButtonLookTest, SizesGapFontAndPaddingFollowTheDevice) {
    struct Case {
        std::string name;
        QSize window;
        bool icon;
        int iconSize;
        int gap;
        int fontSize;
        int height;
    };
    // Icon layout: 12 + max(icon, line + 4) + 12; label only: 12 + line + 16.
    const std::vector<Case> cases = {
        {"icon, phone", testing::kPhone, true, 16, 4, 14, 12 + 24 + 12},
        {"icon, tablet in portrait", testing::kTabletPortrait, true, 20, 6, 16, 12 + 28 + 12},
        {"label only, phone", testing::kPhone, false, 16, 4, 14, 12 + 20 + 16},
        {"label only, tablet in portrait", testing::kTabletPortrait, false, 20, 6, 16,
         12 + 24 + 16},
    };
    for (const Case& each : cases) {
        // An empty icon path is what selects the label-only layout.
        auto* look = showAt(each.window,
                            new ActionButtonLook("Create Job", each.icon ? kIcon : QString(),
                                                 ActionButtonVariant::primary),
                            300);
        EXPECT_EQ(look->hasIcon(), each.icon) << each.name;
        // Icon size and gap are checked without an icon as well: they depend on the device, not on
        // whether an icon is shown.
        EXPECT_EQ(look->iconSize(), each.iconSize) << each.name;
        EXPECT_EQ(look->gap(), each.gap) << each.name;
        EXPECT_EQ(look->font().pixelSize(), each.fontSize) << each.name;
        EXPECT_EQ(look->font().weight(), QFont::DemiBold) << each.name;
        EXPECT_EQ(look->height(), each.height) << each.name;
        EXPECT_EQ(look->labelRect().top() >= ActionButtonLook::kPaddingTop, true) << each.name;
        if (each.icon) {
            const QRectF icon = look->iconRect();
            const QRectF label = look->labelRect();
            EXPECT_EQ(icon.width(), each.iconSize) << each.name;
            EXPECT_DOUBLE_EQ(label.left() - icon.right(), each.gap) << each.name;
            // The row is centred across the button.
            EXPECT_NEAR(icon.left(), 300 - label.right(), 1) << each.name;
        } else {
            EXPECT_DOUBLE_EQ(look->labelRect().top(), ActionButtonLook::kPaddingTop) << each.name;
        }
        delete look;
    }
}

// At 90 pixels the icon and this label do not fit side by side. The icon then sits alone at the
// top, centred at 45, and the label starts right at its lower edge.
TEST_F(ActionButtonLookTest, ANarrowCellPutsTheLabelOnASecondLineBelowTheIcon) {
    auto* look =
        showAt(testing::kPhone,
               new ActionButtonLook("Request an Update", kIcon, ActionButtonVariant::primary), 90);
    const QRectF icon = look->iconRect();
    const QRectF label = look->labelRect();
    EXPECT_DOUBLE_EQ(icon.top(), ActionButtonLook::kPaddingTop);
    EXPECT_DOUBLE_EQ(label.top(), icon.bottom());
    EXPECT_NEAR(icon.center().x(), 45, 0.5);
    // Wider than the cell, the label wraps too, and the button grows to hold it.
    EXPECT_GE(look->labelLineCount(), 2);
    // The height adds the upper padding of 12, the icon's 16, the wrapped label, the padding below
    // the label and the lower 12. The label's height can be a fraction, so the sum is rounded up
    // to keep the last line whole.
    EXPECT_EQ(look->height(), int(std::ceil(12 + 16 + label.height()
                                            + ActionButtonLook::kLabelPaddingBottom + 12)));
    EXPECT_LE(label.right(), 90);
}

// Three labels of very different length share one row. Their widths must come from the row and not
// from the text, so the long label has to wrap and grow past 48, the height of a one-line button
// on a phone.
TEST_F(ActionButtonLookTest, ButtonsInARowTakeEqualWidthsWhateverTheirLabels) {
    struct Button : IActionButton {
        explicit Button(const QString& label) {
            showLook(new ActionButtonLook(label, kIcon, ActionButtonVariant::secondary));
        }
        // The test makes no copies of its buttons, so there is nothing to return; the null would
        // be of no use to a caller that needs a copy.
        IActionButton* clone() const override { return nullptr; }
    };
    const QList<QWidget*> buttons = {new Button("Map"), new Button("Request an Update"),
                                     new Button("Delete")};
    window_->resize(testing::kPhone);
    place(IActionButton::buildActionButtonSection(buttons, window_.get()));
    // Within the pixel that dividing the row leaves over.
    EXPECT_NEAR(buttons[0]->width(), buttons[1]->width(), 1);
    // Three cells seldom divide a row evenly: 100 pixels would give 33, 33 and 34, hence the
    // tolerance of one.
    EXPECT_NEAR(buttons[1]->width(), buttons[2]->width(), 1);
    // The long label alone takes two lines; its row is as tall as it needs.
    EXPECT_GT(buttons[1]->height(), 48);
}

}  // namespace
}  // namespace tarnwell
