/*
 * Emits number sequences through a StateHolder under three emission rules and compares what a
 * recorder received with the expected list.
 */
#include "core/presentation/state/state_holder.h"

#include <gtest/gtest.h>

#include <vector>

#include "state_recorder.h"

namespace tarnwell {
namespace {

class NumberHolder : public StateHolder<int> {
public:
    // Starts at 0, which is why a first emitted 0 counts as equal to the current state.
    explicit NumberHolder(Emission emission) : StateHolder(0, emission) {}
    void set(int value) { emitState(value); }
};

struct EmissionCase {
    const char* name;
    StateHolder<int>::Emission emission;
    std::vector<int> emitted;
    std::vector<int> delivered;
};

void PrintTo(const EmissionCase& c, std::ostream* stream) {
    *stream << c.name;
}

class StateHolderEmissionTest : public ::testing::TestWithParam<EmissionCase> {};

TEST_P(StateHolderEmissionTest, DeliversWhatItsRuleLetsThrough) {
    NumberHolder holder(GetParam().emission);
    // Listens before the first emission, so nothing delivered is missed.
    testing::StateRecorder recorder(holder);
    for (int value : GetParam().emitted) {
        holder.set(value);
    }
    EXPECT_EQ(recorder.states, GetParam().delivered);
}

using Emission = StateHolder<int>::Emission;

// With 0, 1, 1, 0 SkipEqual drops the first 0 and the second 1, leaving 1, 0. SkipEqualAfterFirst
// lets a leading 0 through once.
const EmissionCase kCases[] = {
    {"SkipEqualDropsTheInitialStateEvenFirst", Emission::SkipEqual, {0, 1, 1, 0}, {1, 0}},
    {"AfterFirstDeliversTheInitialStateOnce",
     Emission::SkipEqualAfterFirst,
     {0, 0, 1, 1, 0},
     {0, 1, 0}},
    {"AlwaysDeliversEverything", Emission::Always, {0, 0, 1}, {0, 0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Rules, StateHolderEmissionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwell
