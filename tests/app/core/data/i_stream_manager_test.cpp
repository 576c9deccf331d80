/*
 * Checks that a stream manager delivers added events in order and signals the end of the stream
 * when it is closed.
 */
#include "core/data/i_stream_manager.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <vector>

#include "task_outcome.h"

namespace tarnwell {
namespace {

class StatusStreamManager : public IStreamManager<bool> {};

TEST(IStreamManagerTest, AddedEventsReachTheStreamAndCloseCompletes) {
    StatusStreamManager manager;
    manager.add(true);
    manager.add(false);
    // Every read is a view on the same controller.
    EXPECT_EQ(&manager.stream(), &manager.stream());

    // Both events were added before this listener existed, so the expected true, false also shows
    // that early events are held for it.
    std::vector<bool> seen;
    bool done = false;
    manager.stream().listen([&seen](const bool& event) { seen.push_back(event); },
                            [&done] { done = true; });
    testing::finish(manager.close());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tarnwell
