/*
 * Exercises the value helpers of the engine: dropping none entries from a list, merging one map
 * into another in place, and setting or comparing a time of day.
 */
#include "quillmere/src/functions/engine_extensions.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace quillmere {
namespace {

TEST(EngineExtensionsTest, DropNoneAndMergeOverTheTarget) {
    EXPECT_EQ(EngineExtensions::whereNotNullable({1, Value(), "a", Value()}), (ValueList{1, "a"}));

    ValueMap target{{"keep", 1}, {"replace", 2}};
    ValueMap other{{"replace", 3}, {"gone", Value()}, {"new", "n"}};
    // The result is the target itself, not a copy. A replaced key keeps its place, so "replace"
    // stays second and "new" goes last.
    const ValueMap& merged = EngineExtensions::addNonNullValues(target, other);
    EXPECT_EQ(&merged, &target);
    EXPECT_EQ(target, (ValueMap{{"keep", 1}, {"replace", 3}, {"new", "n"}}));
    EXPECT_FALSE(other.contains("gone")) << "the other map loses its none entries";
    EXPECT_EQ(target.keys(), (QStringList{"keep", "replace", "new"}));
}

TEST(EngineExtensionsTest, ApplyAndCompareTimesOfDay) {
    // Seconds and milliseconds are set so that the result shows they survive: 08:15:30.250 becomes
    // 17:45:30.250.
    const DateTime local = DateTime::local(2024, 3, 5, 8, 15, 30, 250);
    EXPECT_EQ(EngineExtensions::applied(local, TimeOfDay(17, 45)),
              DateTime::local(2024, 3, 5, 17, 45, 30, 250));
    const DateTime utc = DateTime::utc(2024, 3, 5, 8, 15);
    EXPECT_EQ(EngineExtensions::applied(utc, TimeOfDay(0, 5)), DateTime::utc(2024, 3, 5, 0, 5));

    EXPECT_EQ(EngineExtensions::compare(TimeOfDay(9, 30), TimeOfDay(9, 0)), 1);
    EXPECT_EQ(EngineExtensions::compare(TimeOfDay(8, 59), TimeOfDay(9, 0)), -1);
    EXPECT_EQ(EngineExtensions::compare(TimeOfDay(9, 0), TimeOfDay(9, 0)), 0);
}

}  // namespace
}  // namespace quillmere
