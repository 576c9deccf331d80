/*
 * Drives the pull-down menu through a real window: opening, looks, hover, swipe, choosing,
 * dismissal and resizing. A test builds a PullDownButton on the fixture's window, opens its
 * PullDownMenuRoute and sends mouse or key events to the window or the route, then watches the
 * button's state, the haptic clicks and the list of actions that ran. A chosen action runs after a
 * short tap delay and after the menu has closed, so tests wait for the closing before they look at
 * the list. The haptic sink and the text scale are global and are put back after each test.
 */
#include <gtest/gtest.h>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/presentation/device/system_text_scale.h"
#include "core/presentation/support/pull_down_menu_driver.h"
#include "core/presentation/widgets/pull_down_button/blur_utils.h"
#include "core/presentation/widgets/pull_down_button/haptic_feedback.h"
#include "core/presentation/widgets/pull_down_button/large_item.h"
#include "core/presentation/widgets/pull_down_button/menu_animation.h"
#include "core/presentation/widgets/pull_down_button/menu_body.h"
#include "core/presentation/widgets/pull_down_button/menu_decoration.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_item.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

using testing::entryRows;
using testing::inWindow;
using testing::openMenu;
using testing::waitUntilClosed;

// Animations advance only when the test steps this clock, so a loaded machine cannot skip the
// frames a test looks at.
class SteppedAnimationClock : public QAnimationDriver {
public:
    // While it is installed, Qt's animations take their time from this object; destroying it hands
    // them back to the default driver. It has to exist before the animation under test starts.
    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }
    void step(int ms) {
        // The time is moved on first because advance() makes the running animations read elapsed()
        // at once.
        now_ += ms;
        advance();
    }
    qint64 elapsed() const override { return now_; }

private:
    qint64 now_ = 0;
};

// An empty action is allowed and gives an entry that can be shown and chosen but runs nothing.
PullDownMenuItem item(const QString& title, std::function<void()> action) {
    PullDownMenuItem entry;
    entry.title = title;
    entry.onTap = std::move(action);
    return entry;
}

class PullDownMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is a plain pointer to a member of this fixture, so TearDown has to clear it
        // before the member is destroyed.
        HapticFeedback::setSink(&haptics_);
        window_.resize(400, 800);
        window_.show();
        // A fatal failure in SetUp keeps the test body from running, so no test sends events to a
        // window that is not exposed.
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&window_, tarnwell::testing::remainingTestWaitMs()));
    }
    void TearDown() override {
        HapticFeedback::setSink(nullptr);
        // Set back here and not in the test that changes it, since a failed assertion there would
        // leave early and pass the larger scale on to the next test.
        SystemTextScale::setFactor(1);
    }

    // A 40 × 40 button at the point, whose menu lists the entries the builder gives.
    PullDownButton* makeButton(QPoint at, std::function<std::vector<PullDownMenuEntry>()> entries,
                               std::optional<PullDownMenuRouteTheme> theme = std::nullopt) {
        PullDownButton::Settings settings;
        // The builder keeps its own copy of the function, as it is called when the menu opens,
        // long after makeButton has returned.
        settings.itemBuilder = [entries](QWidget*) {
            return entries();
        };
        settings.buttonBuilder = [](QWidget* parent, std::function<void()> open) -> QWidget* {
            auto* view = new QPushButton(QStringLiteral("⋮"), parent);
            view->setFixedSize(40, 40);
            QObject::connect(view, &QPushButton::clicked, view, [open] { open(); });
            return view;
        };
        settings.routeTheme = std::move(theme);
        auto* button = new PullDownButton(settings, &window_);
        button->setGeometry(QRect(at, QSize(40, 40)));
        // The window is already visible, and Qt does not show children added to a visible parent
        // by itself.
        button->show();
        return button;
    }

    // Three entries that record which ran.
    PullDownButton* threeEntryButton(QPoint at = QPoint(20, 20)) {
        return makeButton(at, [this] {
            return std::vector<PullDownMenuEntry>{
                item(QStringLiteral("First"), [this] { ran_ << QStringLiteral("First"); }),
                item(QStringLiteral("Second"), [this] { ran_ << QStringLiteral("Second"); }),
                item(QStringLiteral("Third"), [this] { ran_ << QStringLiteral("Third"); })};
        });
    }

    // Mouse events go to the window's handle and not to the row, so they travel the way real input
    // does and need the point in window coordinates.
    static QPoint centreOf(const QWidget* row) { return inWindow(row, row->rect().center()); }

    QWidget window_;
    testing::RecordingHaptics haptics_;
    QStringList ran_;
};

TEST_F(PullDownMenuTest, SeparatorsGoOnlyBetweenEntries) {
    const auto titles = [](std::size_t count) {
        std::vector<PullDownMenuEntry> entries;
        for (std::size_t i = 0; i < count; ++i) {
            entries.push_back(item(QString::number(i), {}));
        }
        return entries;
    };
    // Writes a list as a short string, E for an entry and | for a separator, so that a wrong order
    // is readable in the failure message.
    const auto kinds = [](const std::vector<PullDownMenuEntry>& entries) {
        QString shape;
        for (const PullDownMenuEntry& entry : entries) {
            shape +=
                std::holds_alternative<MenuSeparator>(entry) ? QLatin1Char('|') : QLatin1Char('E');
        }
        return shape;
    };
    EXPECT_EQ(kinds(MenuSeparators::wrapVerticalList(titles(1))), QStringLiteral("E"));
    EXPECT_EQ(kinds(MenuSeparators::wrapVerticalList(titles(2))), QStringLiteral("E|E"));
    EXPECT_EQ(kinds(MenuSeparators::wrapVerticalList(titles(3))), QStringLiteral("E|E|E"));

    PullDownMenuRoute* route = openMenu(threeEntryButton());
    ASSERT_NE(route, nullptr);
    const QList<QWidget*> rows = route->menu()->body()->rows();
    // Three entries and the two separators between them make five rows, so the odd indexes are
    // separators.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1]->height(), 0) << "a hairline takes no room";
    EXPECT_EQ(rows[1]->objectName(), QStringLiteral("menuSeparator"));
    EXPECT_EQ(route->accessibleName(), QStringLiteral("Dismiss"));
    EXPECT_EQ(route->menu()->body()->accessibleName(), QStringLiteral("Pull-Down menu"));
}

TEST_F(PullDownMenuTest, WhileOpeningTheScaleOvershootsAndTheFadesRevealAndShadowStayClamped) {
    // The curve itself passes 1 on the way, which is where the overshoot of the scale comes from.
    EXPECT_GT(MenuAnimation::forwardCurve().valueForProgress(0.85), 1.0);
    PullDownButton* button = threeEntryButton();
    // Created before the click, so that the opening animation runs on this clock from its first
    // frame.
    SteppedAnimationClock clock;
    QTest::mouseClick(button->buttonView(), Qt::LeftButton);
    PullDownMenuRoute* route = button->route();
    ASSERT_NE(route, nullptr);
    double largestScale = 0;
    bool opened = false;
    QObject::connect(route, &PullDownMenuRoute::opened, [&] { opened = true; });
    RoutePullDownMenu* menu = route->menu();
    // The bound ends the loop after 1000 × 5 = 5000 ms of animation time if the menu never reports
    // that it is open. The check after the loop then fails instead of the test hanging.
    for (int frame = 0; !opened && frame < 1000; ++frame) {
        clock.step(5);
        QCoreApplication::processEvents();
        largestScale = std::max(largestScale, menu->scale());
        EXPECT_LE(menu->opacity(), 1.0);
        EXPECT_LE(menu->revealFactor(), 1.0);
        EXPECT_LE(menu->shadowFactor(), 1.0);
        if (menu->opacity() <= 1.0 / 3) {
            EXPECT_EQ(menu->shadowFactor(), 0.0) << "no shadow in the first third";
        }
    }
    EXPECT_TRUE(opened);
    EXPECT_GT(largestScale, 1.0);
    // After the overshoot the scale has to come to rest at exactly 1, not near it.
    EXPECT_EQ(menu->scale(), 1.0);
    EXPECT_EQ(menu->shadowFactor(), 1.0);
    // The same values at a moment of overshoot.
    menu->setProgress(1.02);
    // The scale takes the progress as it is, while opacity and reveal are cut at 1, since an
    // opacity above 1 has no meaning.
    EXPECT_EQ(menu->scale(), 1.02);
    EXPECT_EQ(menu->opacity(), 1.0);
    EXPECT_EQ(menu->revealFactor(), 1.0);
    menu->setProgress(0.5);
    // The shadow starts after the first third and grows over the other two: (0.5 - 1/3) / (2/3) =
    // 0.25.
    EXPECT_DOUBLE_EQ(menu->shadowFactor(), 0.25);
}

TEST_F(PullDownMenuTest, AboveTheAccessibilityThresholdThePanelWidensAndTitlesTakeThreeLines) {
    struct Case {
        double factor;
        int width;
        int lines;
    };
    // The threshold lies somewhere between the two factors. The title has four lines, so it is cut
    // at both limits and the ellipsis is there to check.
    for (const Case& c : {Case{1.0, 250, 2}, Case{1.5, 390, 3}}) {
        SCOPED_TRACE(c.factor);
        // The factor is set before the menu is built, so width and line limit are worked out from
        // it.
        SystemTextScale::setFactor(c.factor);
        PullDownButton* button = makeButton(QPoint(20, 20), [] {
            return std::vector<PullDownMenuEntry>{
                item(QStringLiteral("one\ntwo\nthree\nfour"), {})};
        });
        PullDownMenuRoute* route = openMenu(button);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->menu()->width(), c.width);
        auto* title = route->menu()->findChild<LargeItem*>();
        ASSERT_NE(title, nullptr);
        const QStringList lines = title->shownLines();
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << "cut lines end in an ellipsis";
        // Closing without a choice, and waiting for the end, lets the next factor start with a new
        // button and no menu left open.
        route->pop({});
        ASSERT_TRUE(waitUntilClosed(button));
        delete button;
    }
}

TEST_F(PullDownMenuTest, HoverPaintsTheHoverColourAndPressingThePressedOneWhichWins) {
    PullDownMenuItemTheme theme;
    theme.onHoverBackgroundColor = QColor(Qt::green);
    theme.onPressedBackgroundColor = QColor(Qt::red);
    // An opaque white panel gives exact colours to compare. A translucent one would mix in the
    // page behind it.
    PullDownMenuRouteTheme white;
    white.backgroundColor = QColor(Qt::white);
    PullDownButton* button = makeButton(
        QPoint(20, 20),
        [theme] {
            PullDownMenuItem entry = item(QStringLiteral("Entry"), {});
            entry.itemTheme = theme;
            return std::vector<PullDownMenuEntry>{entry, item(QStringLiteral("Other"), {})};
        },
        white);
    PullDownMenuRoute* route = openMenu(button);
    ASSERT_NE(route, nullptr);
    MenuActionButton* row = entryRows(route)[0];
    // Reads the pixel half way across the row and 2 below its top, away from the title. The whole
    // window is grabbed, so the colour is the one finally seen, with all layers painted.
    const auto colourAt = [this, row] {
        return window_.grab().toImage().pixelColor(inWindow(row, QPoint(row->width() / 2, 2)));
    };
    EXPECT_EQ(colourAt(), QColor(Qt::white));

    // The pointer is first parked in the far corner, so that the next move really enters the row
    // wherever the pointer was before.
    QTest::mouseMove(window_.windowHandle(), QPoint(390, 790));
    QTest::mouseMove(window_.windowHandle(), centreOf(row));
    // Hover follows from events that may arrive later, so it is waited for and not read straight
    // after the move.
    ASSERT_TRUE(QTest::qWaitFor([row] { return row->hovered(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(colourAt(), QColor(Qt::green));
    EXPECT_TRUE(MenuActionButton::stateOf(row->child()));

    // The pointer still rests on the row, so hover and press both apply here and the colour shows
    // which one wins.
    QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, centreOf(row));
    EXPECT_TRUE(row->pressed());
    EXPECT_EQ(colourAt(), QColor(Qt::red));
    EXPECT_FALSE(MenuActionButton::stateOf(row->child())) << "pressed is not hovered";
    // Leaving the row before the release keeps the entry from being chosen at the end of the test.
    QTest::mouseMove(window_.windowHandle(), QPoint(390, 790));
    QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, QPoint(390, 790));
}

TEST_F(PullDownMenuTest, ASwipeChoosesTheEntryItIsReleasedOverWithOneClickPerEntryEntered) {
    PullDownButton* button = threeEntryButton();
    PullDownMenuRoute* route = openMenu(button);
    ASSERT_NE(route, nullptr);
    const QList<MenuActionButton*> rows = entryRows(route);
    ASSERT_EQ(rows.size(), 3);
    const QPoint first = centreOf(rows[0]);
    QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, first);
    // The press is followed by a small move within the same row, which makes it a swipe and gives
    // the first click.
    QTest::mouseMove(window_.windowHandle(), first + QPoint(0, 5));
    EXPECT_TRUE(rows[0]->pressed());
    EXPECT_EQ(haptics_.clicks, 1);

    // The bottom edge belongs to the row below.
    const QPoint edge = inWindow(rows[0], QPoint(rows[0]->width() / 2, rows[0]->height()));
    // A row covers y from 0 to height - 1 and the separator between is 0 high, so y = height is
    // the first pixel of the second entry. Crossing it moves the pressed state on and adds the
    // second click.
    QTest::mouseMove(window_.windowHandle(), edge);
    EXPECT_FALSE(rows[0]->pressed());
    EXPECT_TRUE(rows[1]->pressed());
    EXPECT_EQ(haptics_.clicks, 2);
    QTest::mouseMove(window_.windowHandle(), centreOf(rows[1]));
    EXPECT_EQ(haptics_.clicks, 2) << "moving within an entry clicks no more";
    QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, centreOf(rows[1]));

    EXPECT_TRUE(ran_.isEmpty()) << "the action waits for the menu to close";
    ASSERT_TRUE(waitUntilClosed(button));
    EXPECT_EQ(ran_, QStringList{QStringLiteral("Second")});
}

TEST_F(PullDownMenuTest, ASwipeReleasedOutsideEveryEntryChoosesNothing) {
    PullDownButton* button = threeEntryButton();
    PullDownMenuRoute* route = openMenu(button);
    ASSERT_NE(route, nullptr);
    const QPoint first = centreOf(entryRows(route)[0]);
    // The menu is 250 wide and starts at the margin of 8, so it ends at 258. The point (380, 780)
    // used below is therefore outside the menu, with the swipe under way since the move of 10.
    QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, first);
    QTest::mouseMove(window_.windowHandle(), first + QPoint(0, 10));
    QTest::mouseMove(window_.windowHandle(), QPoint(380, 780));
    QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, QPoint(380, 780));
    // Beyond the tap's delay: time for a wrong choice to show, which a slow machine only
    // hides, never fails by.
    QTest::qWait(MenuActionButton::kTapDelayMs + 50);
    // Comparing with the old pointer shows that it is still the same menu, not one closed and
    // opened again.
    EXPECT_EQ(button->route(), route) << "the menu stays open";
    for (const MenuActionButton* row : entryRows(route)) {
        EXPECT_FALSE(row->pressed());
    }
    // The menu is closed before the list is checked, because an action chosen by mistake would run
    // at the close.
    QTest::keyClick(route, Qt::Key_Escape);
    ASSERT_TRUE(waitUntilClosed(button));
    EXPECT_TRUE(ran_.isEmpty());
}

TEST_F(PullDownMenuTest, TheChosenActionRunsOnTheButtonsSideAfterTheMenuHasClosed) {
    QStringList seen;
    // Declared before it is built because the entry's action refers to it. The action reads it
    // when it runs, and by then it is assigned.
    PullDownButton* button = nullptr;
    button = makeButton(QPoint(20, 20), [&] {
        return std::vector<PullDownMenuEntry>{item(QStringLiteral("Go"), [&] {
            const auto* route = window_.findChild<PullDownMenuRoute*>();
            // The route may be gone or merely hidden by the time the action runs; both count as
            // closed.
            seen << (route == nullptr || !route->isVisible() ? "closed" : "open");
            seen << toString(button->animationState());
        })};
    });
    PullDownMenuRoute* route = openMenu(button);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(button->animationState(), PullDownButtonAnimationState::opened);
    QElapsedTimer sinceTap;
    // Started before the click, so the measured time is at least as long as the menu's own wait
    // and the lower bound further down holds.
    sinceTap.start();
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, centreOf(entryRows(route)[0]));
    const bool closingAtOnce = route->isClosing();
    // The closing flag is read first and the time after it. If the time is still under the delay
    // here, it was under it when the flag was read. On a slow machine the delay may already be
    // over, and then the flag proves nothing.
    if (sinceTap.elapsed() < MenuActionButton::kTapDelayMs) {
        EXPECT_FALSE(closingAtOnce) << "the tap waits 100 ms";
    }
    // The route can be deleted while the test waits. The guarded pointer turns null then, and the
    // condition tests for that before it asks the route anything.
    const QPointer<PullDownMenuRoute> closing(route);
    ASSERT_TRUE(testing::waitUntil([&] { return closing.isNull() || closing->isClosing(); },
                                   "the menu closing"));
    EXPECT_GE(sinceTap.elapsed(), MenuActionButton::kTapDelayMs) << "the tap waits 100 ms";
    ASSERT_TRUE(waitUntilClosed(button));
    // Objects given to deleteLater() are deleted now, so nothing pending is left to act when the
    // list is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The action ran once, and by then the button already reported itself closed. A state still
    // closing at that moment would give another second entry.
    EXPECT_EQ(seen, (QStringList{"closed", "PullDownButtonAnimationState.closed"}));
}

// Two taps in a row, the second while the first waits: the first entry chosen is the one that
// runs, once; the second tap can neither run its entry nor close anything else.
TEST_F(PullDownMenuTest, OnceAnEntryIsChosenTheMenuTakesNoOtherChoice) {
    // A fresh button is used for each case, and the list is cleared, as the fixture lives through
    // both.
    for (const bool sameEntry : {false, true}) {
        SCOPED_TRACE(sameEntry ? "the same entry" : "another entry");
        ran_.clear();
        PullDownButton* button = threeEntryButton();
        int completions = 0;
        QObject::connect(button, &PullDownButton::menuFinished, [&] { ++completions; });
        PullDownMenuRoute* route = openMenu(button);
        ASSERT_NE(route, nullptr);
        const QList<MenuActionButton*> rows = entryRows(route);
        // Both clicks are sent without waiting in between, so that the second is meant to fall
        // within the delay of the first.
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, centreOf(rows[0]));
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {},
                          centreOf(rows[sameEntry ? 0 : 1]));
        ASSERT_TRUE(waitUntilClosed(button));
        // Beyond the second tap's delay: time for a wrong run to show, which a slow machine
        // only hides, never fails by.
        QTest::qWait(MenuActionButton::kTapDelayMs * 2);
        EXPECT_EQ(ran_, QStringList{QStringLiteral("First")});
        // The count would be 2 if the second tap had finished the menu again.
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(window_.isVisible()) << "the page under the menu stays";
        delete button;
    }
}

TEST_F(PullDownMenuTest, ATapOutsideEscapeOrTheButtonsLossClosesWithNoAction) {
    for (const char* how : {"tap outside", "escape", "button removed"}) {
        SCOPED_TRACE(how);
        ran_.clear();
        PullDownButton* button = threeEntryButton();
        // Guarded, because in every case the route is destroyed by the end, once together with its
        // button.
        QPointer<PullDownMenuRoute> route = openMenu(button);
        ASSERT_NE(route, nullptr);
        if (QString::fromLatin1(how) == QStringLiteral("tap outside")) {
            QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, QPoint(380, 780));
        } else if (QString::fromLatin1(how) == QStringLiteral("escape")) {
            QTest::keyClick(route, Qt::Key_Escape);
        } else {
            delete button;
            // Set to null so that the checks on the button below are left out when it no longer
            // exists.
            button = nullptr;
        }
        // Waits until the route is destroyed, which is later than the start of its closing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return route == nullptr; },
                                    tarnwell::testing::remainingTestWaitMs()));
        if (button != nullptr) {
            EXPECT_EQ(button->animationState(), PullDownButtonAnimationState::closed);
            delete button;
        }
        // Beyond the tap's delay: time for a wrong run to show, which a slow machine only
        // hides, never fails by.
        QTest::qWait(MenuActionButton::kTapDelayMs + 50);
        EXPECT_TRUE(ran_.isEmpty());
    }
}

TEST_F(PullDownMenuTest, AnEmptyEntryListOpensNothing) {
    PullDownButton* button =
        makeButton(QPoint(20, 20), [] { return std::vector<PullDownMenuEntry>{}; });
    // Counts state changes, as a menu that opened and closed again at once would look the same in
    // the final state.
    int changes = 0;
    QObject::connect(button, &PullDownButton::animationStateChanged, [&] { ++changes; });
    QTest::mouseClick(button->buttonView(), Qt::LeftButton);
    EXPECT_EQ(button->route(), nullptr);
    EXPECT_EQ(window_.findChild<PullDownMenuRoute*>(), nullptr);
    EXPECT_EQ(button->animationState(), PullDownButtonAnimationState::closed);
    EXPECT_EQ(changes, 0);
}

TEST_F(PullDownMenuTest, TheMenuFollowsItsButtonWhenTheWindowIsResized) {
    // The button ends at 380. With the 16 beyond it the menu would end at 396, so the margin of 8
    // holds it at 392. QRect::right() gives left + width - 1, hence the + 1 in the checks.
    PullDownButton* button = threeEntryButton(QPoint(340, 20));
    PullDownMenuRoute* route = openMenu(button);
    ASSERT_NE(route, nullptr);
    // Lined up with the button's right edge, 16 beyond it, within the 8 margin.
    EXPECT_EQ(route->menu()->geometry().right() + 1, 400 - 8);
    // The menu starts under the button, 20 + 40, plus the gap of 5 for a button less than 44 high.
    EXPECT_EQ(route->menu()->y(), 20 + 40 + 5);

    window_.resize(600, 300);
    // Nothing lays the button out, so the test moves it itself. It now ends at 580, and the menu
    // at 596 is held at 592.
    button->move(540, 20);
    ASSERT_TRUE(testing::waitUntil(
        [&] {
            return route->geometry() == window_.rect()
                   && route->menu()->geometry().right() + 1 == 600 - 8;
        },
        "the menu following the window and the button"));
    EXPECT_EQ(route->geometry(), window_.rect());
    EXPECT_EQ(route->menu()->geometry().right() + 1, 600 - 8);
    // The button ends at 60, so a window 300 high leaves at most 240 for the menu.
    EXPECT_LE(route->menu()->height(), 300 - 60) << "the room below bounds the height";
}

TEST_F(PullDownMenuTest, OnlyATranslucentBackgroundIsBlurredWithTheMatrixOfTheBrightness) {
    EXPECT_FALSE(BlurUtils::useBackdropFilter(QColor(Qt::white)));
    // An alpha of 0xFE, one step short of opaque, is already enough for the blur.
    EXPECT_TRUE(BlurUtils::useBackdropFilter(QColor::fromRgba(0xFEFFFFFF)));
    struct Case {
        Brightness brightness;
        double saturation;
    };
    for (const Case& c : {Case{Brightness::light, 1.21}, Case{Brightness::dark, 1.9}}) {
        MenuContext context;
        context.brightness = c.brightness;
        const BlurUtils::MenuBlur blur = BlurUtils::menuBlur(context);
        const double s = c.saturation;
        EXPECT_EQ(blur.sigma, 50);
        // Four rows of five in the order red, green, blue, alpha, with the offset as the last
        // column. The weights 0.213, 0.715 and 0.072 add up to 1, so each colour row does too, and
        // that keeps greys unchanged. For s = 1.9 the first value is 0.213 × -0.9 + 1.9 = 1.7083.
        const std::array<double, 20> expected{0.213 * (1 - s) + s,
                                              0.715 * (1 - s),
                                              0.072 * (1 - s),
                                              0,
                                              0,
                                              0.213 * (1 - s),
                                              0.715 * (1 - s) + s,
                                              0.072 * (1 - s),
                                              0,
                                              0,
                                              0.213 * (1 - s),
                                              0.715 * (1 - s),
                                              0.072 * (1 - s) + s,
                                              0,
                                              0,
                                              0,
                                              0,
                                              0,
                                              1,
                                              0};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_DOUBLE_EQ(blur.matrix[i], expected[i]) << i;
        }
    }
    // A grey stays grey; a colour grows more saturated.
    QImage pixels(2, 1, QImage::Format_ARGB32);
    pixels.setPixelColor(0, 0, QColor(128, 128, 128));
    pixels.setPixelColor(1, 0, QColor(200, 100, 100));
    // For (200, 100, 100) red comes to 341.66 - 70.83 = 270.83, above what a channel can hold, and
    // green to about 81. The checks therefore ask for the direction of the change and not for
    // exact values.
    const QImage saturated = BlurUtils::applyMatrix(pixels, BlurUtils::matrixWithSaturation(1.9));
    EXPECT_EQ(saturated.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_GT(saturated.pixelColor(1, 0).red(), 200);
    EXPECT_LT(saturated.pixelColor(1, 0).green(), 100);

    for (const bool translucent : {true, false}) {
        SCOPED_TRACE(translucent);
        PullDownMenuRouteTheme theme;
        theme.backgroundColor = translucent ? QColor::fromRgba(0x80FFFFFF) : QColor(Qt::white);
        PullDownButton* button = makeButton(
            QPoint(20, 20), [] { return std::vector<PullDownMenuEntry>{item("Entry", {})}; },
            theme);
        PullDownMenuRoute* route = openMenu(button);
        ASSERT_NE(route, nullptr);
        MenuDecoration* decoration = route->menu()->decoration();
        // Both have to agree: a translucent menu reports a backdrop and holds a filtered image, an
        // opaque one does neither, which spares it the blur.
        EXPECT_EQ(decoration->usesBackdrop(), translucent);
        EXPECT_EQ(!decoration->filteredBackdrop().isNull(), translucent);
        // The decoration belongs to the open menu, so everything about it is read before the menu
        // closes.
        route->pop({});
        ASSERT_TRUE(waitUntilClosed(button));
        delete button;
    }
}

TEST_F(PullDownMenuTest, AnEntryOutsideAMenuRunsItsActionAtOnce) {
    int runs = 0;
    QWidget page;
    // The page has no menu around it, so there is no closing to wait for. The count is checked
    // straight after the call, with no event processing in between.
    PullDownMenuItem::defaultTapHandler(&page, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    // An empty action is accepted too and leaves the count as it was; calling an empty
    // std::function would throw.
    PullDownMenuItem::defaultTapHandler(&page, {});
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tarnwell
