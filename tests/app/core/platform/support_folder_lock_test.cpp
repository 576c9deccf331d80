#include "core/platform/support_folder_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace tarnwell {
namespace {

// The folder is held by one holder at a time, which says who it is, and is free again once that
// holder has let go.
TEST(SupportFolderLockTest, OneHolderAtATimeUntilItLetsGo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto first = std::make_unique<SupportFolderLock>(folder.path());
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->tryLock()) << "its own holder takes it again";
    EXPECT_TRUE(QDir(folder.path()).exists(SupportFolderLock::kFileName));

    SupportFolderLock second(folder.path());
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());
    EXPECT_EQ(second.holderProcessId(), QCoreApplication::applicationPid());

    first.reset();
    EXPECT_TRUE(second.tryLock());
    EXPECT_TRUE(second.isLocked());
}

}  // namespace
}  // namespace tarnwell
