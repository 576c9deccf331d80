/*
 * Checks the state behind a view that lists expressions which gave no value or failed. Evaluations
 * made through the fixture leave records in the registry, and the state turns them into styled
 * lines. Lines appear only when the app mode is dev, something has been recorded and the view is
 * expanded. A state also listens for new records, and must stop doing so once it is destroyed.
 */
#include "quillmere/src/arg_processors/expression_evaluations_viewer_state.h"

#include <gtest/gtest.h>

#include "support/expression_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;
using Line = ExpressionEvaluationsViewerState::Line;
using Style = ExpressionEvaluationsViewerState::LineStyle;

class ExpressionEvaluationsViewerStateTest : public testing::ExpressionFixture {};

TEST_F(ExpressionEvaluationsViewerStateTest, ShowsRecordsOnlyInDevelopmentForms) {
    // One record of each kind: an unknown function gives no value, and parsing 'x' as an integer
    // fails.
    evaluate("${FOO(a)}");
    evaluate("${parseInt('x')}");
    for (const AppMode mode : {AppMode::test, AppMode::prod}) {
        registry->setAppMode(mode);
        ExpressionEvaluationsViewerState state(*registry);
        // Expanding first rules out the collapsed view as the reason for the empty lines, which
        // leaves the app mode.
        state.toggleExpanded();
        EXPECT_FALSE(state.showOnForm());
        EXPECT_TRUE(state.lines().empty());
    }
    // An unset mode counts as not being in development.
    registry->setAppMode(std::nullopt);
    EXPECT_FALSE(ExpressionEvaluationsViewerState(*registry).showOnForm());

    registry->setAppMode(AppMode::dev);
    // Built after the evaluations, so it has to pick up records that already exist.
    ExpressionEvaluationsViewerState state(*registry);
    EXPECT_TRUE(state.showOnForm());
    EXPECT_TRUE(state.lines().empty()) << "collapsed at first";
    state.toggleExpanded();
    const std::vector<Line> lines = state.lines();
    // Asserted, not just expected, because the indexes below would otherwise read past the end.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (Line{"Null Evaluations", Style::heading}));
    EXPECT_EQ(lines[1], (Line{"(Some of these may be expression failures)", Style::note}));
    EXPECT_EQ(lines[2], (Line{"-> FOO(a)", Style::body}));
    EXPECT_EQ(lines[3], (Line{"Evaluation Exceptions", Style::heading}));
    EXPECT_EQ(lines[4], (Line{"-> parseInt('x')", Style::body}));
    EXPECT_FALSE(lines[5].text.isEmpty());
}

TEST_F(ExpressionEvaluationsViewerStateTest, HearsNewRecordsUntilItEnds) {
    registry->setAppMode(AppMode::dev);
    int rebuilds = 0;
    // Held by pointer so that the test can end the state while the registry lives on.
    auto state = std::make_unique<ExpressionEvaluationsViewerState>(*registry, [&] { ++rebuilds; });
    // Dev mode alone is not enough: nothing has been recorded yet.
    EXPECT_FALSE(state->showOnForm());
    evaluate("${FOO(b)}");
    deliverEvents();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(state->showOnForm());
    EXPECT_EQ(state->nullEvaluations().size(), 1);

    state.reset();
    // A different expression is needed, as one already recorded would add nothing to be notified
    // about. A listener left behind would then call into the destroyed state.
    evaluate("${BAR(c)}");
    EXPECT_NO_FATAL_FAILURE(deliverEvents());
    EXPECT_EQ(rebuilds, 1);
}

}  // namespace
}  // namespace quillmere
