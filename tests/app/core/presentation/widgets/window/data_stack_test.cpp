/*
 * Checks a last-in first-out stack on its own, first with strings through push, peek, pop and
 * clear, then with shared page pointers to see how elements are written as text.
 */
#include "core/presentation/widgets/window/data_stack.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/presentation/widgets/support/test_pages.h"

namespace tarnwell {
namespace {

TEST(DataStackTest, LastInFirstOut) {
    DataStack<QString> stack;
    EXPECT_EQ(stack.peekIfAny(), std::nullopt);
    EXPECT_TRUE(stack.isEmpty());
    // Clearing a stack that is already empty must be allowed and leave the length at zero.
    stack.clear();
    EXPECT_EQ(stack.length(), 0);

    stack.push(QStringLiteral("job"));
    stack.push(QStringLiteral("form"));
    EXPECT_TRUE(stack.isNotEmpty());
    EXPECT_EQ(stack.length(), 2);
    // The text runs from oldest to newest, so the element that pop returns next stands last.
    EXPECT_EQ(stack.toString(), QStringLiteral("[job, form]"));
    EXPECT_EQ(stack.peekIfAny(), QStringLiteral("form"));
    EXPECT_EQ(stack.pop(), QStringLiteral("form"));
    EXPECT_EQ(stack.peekIfAny(), QStringLiteral("job"));
    stack.clear();
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.toString(), QStringLiteral("[]"));
    // Popping an empty stack is the caller's mistake; it must not corrupt memory.
    EXPECT_THROW(stack.pop(), std::out_of_range);
}

TEST(DataStackTest, PagesAreWrittenByTheirTypeName) {
    // The elements are base-class pointers, so the names must come from the dynamic type of each
    // page.
    DataStack<std::shared_ptr<RootContainer>> stack;
    stack.push(std::make_shared<testing::JobPage>(QStringLiteral("Job 7")));
    stack.push(std::make_shared<testing::FormPage>(QStringLiteral("Inspection")));
    EXPECT_EQ(stack.toString(), QStringLiteral("[JobPage, FormPage]"));
}

}  // namespace
}  // namespace tarnwell
