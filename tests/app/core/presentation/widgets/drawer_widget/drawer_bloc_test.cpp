/*
 * Pins down the drawer's state machine without a widget on screen. The first test drives a fresh
 * DrawerBloc along a road of events into a starting state, attaches a recorder and compares what
 * one more event emits with a table. The second fixes the size and visibility that each state
 * stands for. The third goes the other way, from the size at which a sheet came to rest to the
 * event it should add, which also depends on the current state that DrawerWidget keeps statically.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "core/presentation/widgets/support/drawer_fixture.h"

namespace tarnwell::testing {

namespace {

// Events that bring a fresh holder into each state it can rest in.
const std::map<QString, std::vector<DrawerEvent>> kRoadToState = {
    {QStringLiteral("initial"), {}},
    {QStringLiteral("initView"), {DrawerEvent::ShowDefaultDrawerEvent}},
    {QStringLiteral("default"), {DrawerEvent::DragToDefaultDrawerEvent}},
    {QStringLiteral("collapsed"), {DrawerEvent::DragToCollapsedDrawerEvent}},
    {QStringLiteral("expanded"), {DrawerEvent::DragToExpandedDrawerEvent}},
    {QStringLiteral("close"), {DrawerEvent::CloseDrawerEvent}},
};

// One row of the table: the starting state by its name in kRoadToState, the event added there, and
// the names of the states that must follow. An empty string means that nothing is emitted.
struct DrawerTransition {
    const char* from;
    DrawerEvent event;
    const char* emitted;  // states emitted in order, space-separated
};

}  // namespace

// Six starting states times seven events give the 42 rows. An event whose state equals the current
// one emits nothing, as DragToDefault does in "default". The two refresh events emit "reset"
// first, so the state after it differs from the last one and is emitted even when the drawer was
// there already: "default" with RefreshDefault gives "reset default".
TEST(DrawerBlocTest, EveryEventFromEveryStateEmitsItsStatesButNeverAnEqualOne) {
    using enum DrawerEvent;
    const std::vector<DrawerTransition> table = {
        {"initial", ShowDefaultDrawerEvent, "initView"},
        {"initial", RefreshDefaultDrawerEvent, "reset default"},
        {"initial", RefreshExpandedDrawerEvent, "reset expanded"},
        {"initial", DragToDefaultDrawerEvent, "default"},
        {"initial", DragToExpandedDrawerEvent, "expanded"},
        {"initial", DragToCollapsedDrawerEvent, "collapsed"},
        {"initial", CloseDrawerEvent, "close"},
        {"initView", ShowDefaultDrawerEvent, ""},
        {"initView", RefreshDefaultDrawerEvent, "reset default"},
        {"initView", RefreshExpandedDrawerEvent, "reset expanded"},
        {"initView", DragToDefaultDrawerEvent, "default"},
        {"initView", DragToExpandedDrawerEvent, "expanded"},
        {"initView", DragToCollapsedDrawerEvent, "collapsed"},
        {"initView", CloseDrawerEvent, "close"},
        {"default", ShowDefaultDrawerEvent, "initView"},
        {"default", RefreshDefaultDrawerEvent, "reset default"},
        {"default", RefreshExpandedDrawerEvent, "reset expanded"},
        {"default", DragToDefaultDrawerEvent, ""},
        {"default", DragToExpandedDrawerEvent, "expanded"},
        {"default", DragToCollapsedDrawerEvent, "collapsed"},
        {"default", CloseDrawerEvent, "close"},
        {"collapsed", ShowDefaultDrawerEvent, "initView"},
        {"collapsed", RefreshDefaultDrawerEvent, "reset default"},
        {"collapsed", RefreshExpandedDrawerEvent, "reset expanded"},
        {"collapsed", DragToDefaultDrawerEvent, "default"},
        {"collapsed", DragToExpandedDrawerEvent, "expanded"},
        {"collapsed", DragToCollapsedDrawerEvent, ""},
        {"collapsed", CloseDrawerEvent, "close"},
        {"expanded", ShowDefaultDrawerEvent, "initView"},
        {"expanded", RefreshDefaultDrawerEvent, "reset default"},
        {"expanded", RefreshExpandedDrawerEvent, "reset expanded"},
        {"expanded", DragToDefaultDrawerEvent, "default"},
        {"expanded", DragToExpandedDrawerEvent, ""},
        {"expanded", DragToCollapsedDrawerEvent, "collapsed"},
        {"expanded", CloseDrawerEvent, "close"},
        {"close", ShowDefaultDrawerEvent, "initView"},
        {"close", RefreshDefaultDrawerEvent, "reset default"},
        {"close", RefreshExpandedDrawerEvent, "reset expanded"},
        {"close", DragToDefaultDrawerEvent, "default"},
        {"close", DragToExpandedDrawerEvent, "expanded"},
        {"close", DragToCollapsedDrawerEvent, "collapsed"},
        {"close", CloseDrawerEvent, ""},
    };
    for (const DrawerTransition& row : table) {
        // A new holder for each row, so no state is carried over from the row before.
        DrawerBloc bloc;
        for (DrawerEvent step : kRoadToState.at(QString::fromLatin1(row.from))) {
            bloc.add(step);
        }
        // A wrong road would make the row test another start, so the row is not tried unless the
        // road has led where it should.
        ASSERT_EQ(drawerStateName(bloc.state()), QString::fromLatin1(row.from));
        // Attached only after the road has been walked; otherwise the states on the way would be
        // counted as emitted by the event under test.
        StateRecorder<DrawerBloc> recorder(bloc);
        bloc.add(row.event);
        QStringList emitted;
        for (const DrawerState& state : recorder.states) {
            emitted << drawerStateName(state);
        }
        EXPECT_EQ(emitted.join(QLatin1Char(' ')), QString::fromLatin1(row.emitted))
            << "from " << row.from << " with event " << int(row.event);
    }
}

TEST(DrawerBlocTest, StatesCarryTheirSizeAndVisibility) {
    struct Case {
        DrawerState state;
        double size;
        bool visible;
    };
    const std::vector<Case> cases = {
        {DrawerInitialState(), 0.0, false}, {DrawerInitViewState(), 0.4, true},
        {DrawerDefaultState(), 0.4, true},  {DrawerCollapsedState(), 0.1, true},
        {DrawerExpandedState(), 1.0, true}, {DrawerResetState(), 0.0, false},
        {DrawerCloseState(), 0.0, false},
    };
    for (const Case& each : cases) {
        EXPECT_DOUBLE_EQ(each.state.size(), each.size) << drawerStateName(each.state).toStdString();
        EXPECT_EQ(each.state.isVisible(), each.visible)
            << drawerStateName(each.state).toStdString();
    }
    // Both have size 0.4 and are visible, yet they must differ: if they were equal, the step from
    // the first view to the default one would emit nothing.
    EXPECT_FALSE(DrawerInitViewState() == DrawerDefaultState());
}

// Rounding to thousandths decides which sizes count as a resting place. 0.4004 and 0.3996 both
// round to 0.400 and add the default event, while 0.4006 rounds to 0.401 and 0.3994 to 0.399,
// which match no view. A size of 1.0 adds nothing while the state is close, though 0.4 in that
// same state still adds the default event.
TEST(DrawerBlocTest, ASheetAtRestAddsTheEventOfItsSizeRoundedToThreeDecimals) {
    struct Case {
        double size;
        DrawerState current;
        std::optional<DrawerEvent> event;
    };
    using enum DrawerEvent;
    const std::vector<Case> cases = {
        {0.4, DrawerDefaultState(), DragToDefaultDrawerEvent},
        {0.4004, DrawerCollapsedState(), DragToDefaultDrawerEvent},
        {0.3996, DrawerExpandedState(), DragToDefaultDrawerEvent},
        {0.4006, DrawerDefaultState(), std::nullopt},
        {0.3994, DrawerDefaultState(), std::nullopt},
        {0.1, DrawerDefaultState(), DragToCollapsedDrawerEvent},
        {0.1004, DrawerDefaultState(), DragToCollapsedDrawerEvent},
        {0.0996, DrawerDefaultState(), DragToCollapsedDrawerEvent},
        {0.1006, DrawerDefaultState(), std::nullopt},
        {1.0, DrawerDefaultState(), DragToExpandedDrawerEvent},
        {0.9996, DrawerCollapsedState(), DragToExpandedDrawerEvent},
        {0.9994, DrawerDefaultState(), std::nullopt},
        {1.0, DrawerCloseState(), std::nullopt},
        {0.4, DrawerCloseState(), DragToDefaultDrawerEvent},
        {0.0, DrawerCloseState(), std::nullopt},
        {0.7, DrawerDefaultState(), std::nullopt},
    };
    for (const Case& each : cases) {
        // The function takes only the size and reads the state from this static value, so it has
        // to be set before each call.
        DrawerWidget::setCurrentDrawerState(each.current);
        EXPECT_EQ(DrawerWidget::eventForScrollEnd(each.size), each.event)
            << each.size << " in " << drawerStateName(each.current).toStdString();
    }
    // The static state outlives this test, so it is put back for whatever runs next in the same
    // process.
    DrawerWidget::setCurrentDrawerState(DrawerInitialState());
}

}  // namespace tarnwell::testing
