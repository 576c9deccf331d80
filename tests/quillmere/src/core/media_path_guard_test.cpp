/*
 * Tries MediaPathGuard on a real temporary folder tree, since its answers depend on links and on
 * which folders exist. The fixture lays out a job's media folder beside places that must stay out
 * of reach, and the tests ask about paths by allows, by the throwing check and through a guard
 * built by forJob.
 */
#include "quillmere/src/core/media_path_guard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "support/fake_file_path_manager.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace quillmere {
namespace {

class MediaPathGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(media() + "/photos"));
        ASSERT_TRUE(QDir().mkpath(root.path() + "/elsewhere"));
        // "job10" starts with the text of "job1", so comparing bare string prefixes would wrongly
        // let its files through.
        ASSERT_TRUE(QDir().mkpath(root.path() + "/job10"));
        QFile secret(root.path() + "/elsewhere/secret.jpg");
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        // The link lies inside the media folder but leads out of it, so a path through it looks
        // right until the link is resolved.
        ASSERT_TRUE(QFile::link(root.path() + "/elsewhere", media() + "/link"));
    }

    QString media() const { return root.path() + "/job1"; }

    // Each test gets a fresh tree of its own, which QTemporaryDir removes along with the fixture.
    QTemporaryDir root;
};

TEST_F(MediaPathGuardTest, AllowsOnlyFilesUnderTheMediaFolder) {
    const MediaPathGuard guard(media());
    const struct {
        QString path;
        bool allowed;
    } cases[] = {
        {media() + "/photos/a.jpg", true},
        {media() + "/photos/not/yet/made.jpg", true},
        {media() + "/photos/./a.jpg", true},
        {media() + "/photos/../photos/a.jpg", true},
        {media(), false},
        {media() + "/", false},
        {media() + "/../elsewhere/secret.jpg", false},
        {media() + "/photos/../../elsewhere/secret.jpg", false},
        {root.path() + "/job10/a.jpg", false},
        {media() + "/link/secret.jpg", false},
        {media() + "/link/new.jpg", false},
        // A ".." after a folder that does not exist yet cannot be judged.
        {media() + "/photos/new/../a.jpg", false},
        {"/etc/passwd", false},
        {"", false},
        {"relative.jpg", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guard.allows(c.path), c.allowed) << c.path.toStdString();
    }
}

TEST_F(MediaPathGuardTest, CheckThrowsWithThePath) {
    const MediaPathGuard guard(media());
    const QString outside = root.path() + "/elsewhere/secret.jpg";
    try {
        guard.check(outside);
        // Without this line a check that returned quietly would let the test pass.
        FAIL() << "no exception";
    } catch (const UnsafeMediaPathException& error) {
        EXPECT_EQ(error.path(), outside);
    }
    // SetUp makes only the photos folder, so this also shows that a file need not exist yet.
    EXPECT_NO_THROW(guard.check(media() + "/photos/a.jpg"));
}

TEST_F(MediaPathGuardTest, AnEmptyFolderAllowsNothing) {
    EXPECT_FALSE(MediaPathGuard(QString()).allows(media() + "/photos/a.jpg"));
}

TEST_F(MediaPathGuardTest, TakesTheFolderFromTheFilePathManager) {
    auto manager = std::make_shared<testing::FakeFilePathManager>(root.path());
    const MediaPathGuard guard =
        tarnwell::testing::finish(MediaPathGuard::forJob(manager, QStringLiteral("job1")));
    // The fake manager is rooted at the same temporary folder, so its folder for "job1" has to be
    // the one media() names.
    EXPECT_EQ(guard.mediaFolder(), media());
    EXPECT_TRUE(guard.allows(media() + "/videos/v.mp4"));
}

}  // namespace
}  // namespace quillmere
