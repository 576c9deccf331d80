/*
 * Checks a box that shows a picked date or time, or an icon while it is empty, and runs an action
 * when pressed. The fixture puts one box in a window and configures it again for each case, and a
 * counter records how often the action ran. The tests follow three things that the configuration
 * decides: which icon is shown, what the mouse and the keys do, and how the box looks with and
 * without an action.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/picker_input_box.h"
#include "quillmere/src/reusable_widgets/material_icons.h"
#include "support/element_fixture.h"

namespace quillmere::testing {
namespace {

class PickerInputBoxTest : public ElementFixture {
protected:
    void SetUp() override {
        window->resize(390, 300);
        // The layout takes the box into the window's widget tree, which then owns it; that is why
        // the fixture holds a plain pointer and does not delete it.
        column->insertWidget(0, box);
        window->show();
        // Keyboard focus needs an active window, and the tests check the focus and send keys.
        QApplication::setActiveWindow(window.get());
    }

    void configure(std::optional<QString> text, DateTimeFieldPickerMode mode,
                   std::optional<InputDecoration> decoration, bool pressable) {
        // Left empty when the box is not pressable. An empty function is what makes the box
        // disabled; there is no separate flag for it.
        std::function<void()> action;
        if (pressable) {
            action = [this] {
                ++presses;
            };
        }
        box->configure({.text = text,
                        .mode = mode,
                        .decoration = std::move(decoration),
                        .onPressed = std::move(action),
                        .isEmpty = !text},
                       contextFor());
    }

    // Asks whether the icon would be visible if the box were, so the answer does not depend on the
    // state of the window.
    bool iconShown() const { return box->iconLabel()->isVisibleTo(box); }

    PickerInputBox* box = new PickerInputBox();
    int presses = 0;
};

TEST_F(PickerInputBoxTest, TheModesIconShowsOnlyWhileEmpty) {
    struct Case {
        std::optional<QString> text;
        DateTimeFieldPickerMode mode;
        bool decorated;
        bool iconShown;
        QString icon;
    };
    // The icon's name is checked even where the icon is hidden: a filled, decorated time box still
    // names the clock symbol. Without a decoration the mode plays no part, and both rows expect
    // the calendar.
    const std::vector<Case> cases = {
        {std::nullopt, DateTimeFieldPickerMode::time, true, true, MaterialIcons::kSchedule},
        {std::nullopt, DateTimeFieldPickerMode::date, true, true, MaterialIcons::kCalendarMonth},
        {std::nullopt, DateTimeFieldPickerMode::dateAndTime, true, true, IconNames::dateAndTime},
        {"1/05/2024", DateTimeFieldPickerMode::time, true, false, MaterialIcons::kSchedule},
        // Without a decoration the calendar shows, empty or not.
        {"1/05/2024", DateTimeFieldPickerMode::time, false, true, MaterialIcons::kCalendarMonth},
        {std::nullopt, DateTimeFieldPickerMode::dateAndTime, false, true,
         MaterialIcons::kCalendarMonth},
    };
    for (const Case& c : cases) {
        std::optional<InputDecoration> decoration;
        if (c.decorated) {
            decoration = InputDecoration();
        }
        configure(c.text, c.mode, decoration, true);
        EXPECT_EQ(iconShown(), c.iconShown) << c.text.value_or("-").toStdString();
        EXPECT_EQ(box->iconName(), c.icon);
        EXPECT_EQ(box->textLabel()->text(), c.text.value_or(QString()));
    }
    // The date-and-time symbol draws.
    configure(std::nullopt, DateTimeFieldPickerMode::dateAndTime, InputDecoration(), true);
    // Counts the pixels that are not fully transparent. A missing symbol gives an empty image and
    // a count of 0, which the check for more than 20 catches.
    const QImage drawn = box->iconLabel()->pixmap().toImage();
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(PickerInputBoxTest, AClickOrTheSpaceKeyRunsTheAction) {
    configure(std::nullopt, DateTimeFieldPickerMode::date, InputDecoration(), true);
    // One click does two things: it runs the action and gives the box the focus, which the
    // decorator shows as well. The space key below relies on that focus.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->isFocusedLook());
    EXPECT_TRUE(box->decorator()->isFocused());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(presses, 2);
    // Neither Return nor a letter key counts as a press, so the counter stays at 2.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(box->iconColor(), standInTheme()->colorScheme.hint);
    EXPECT_EQ(box->decorator()->decoration().fillColor, QColor(Qt::transparent));
}

TEST_F(PickerInputBoxTest, WithoutAnActionTheBoxIsDisabled) {
    configure(std::nullopt, DateTimeFieldPickerMode::time, InputDecoration(), false);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    // Asks for the focus directly before the space key, so that the keyboard path is tried as well
    // as the mouse. The counter has to stay at 0 for both.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(box->iconColor(), standInTheme()->colorScheme.disabled);
    EXPECT_TRUE(box->decorator()->decoration().filled);
    // The disabled look is put into the decoration itself: it is filled with the theme's shadow
    // colour, where an enabled box has a transparent fill.
    EXPECT_EQ(box->decorator()->decoration().fillColor, standInTheme()->colorScheme.shadow);
}

}  // namespace
}  // namespace quillmere::testing
