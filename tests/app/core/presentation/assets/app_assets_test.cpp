/*
 * Checks that an image key resolves to a file below the assets folder, with the 2.0x variant
 * chosen for dense screens if that file exists. The folder is a static setting, so the fixture
 * points it at a temporary tree and clears it afterwards.
 */
#include "core/presentation/assets/app_assets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarnwell {
namespace {

class AppAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QDir(folder_.path()).mkpath(QStringLiteral("assets/images/2.0x"));
        touch(QStringLiteral("assets/images/both.png"));
        touch(QStringLiteral("assets/images/2.0x/both.png"));
        touch(QStringLiteral("assets/images/single.png"));
        AppAssets::setFolder(folder_.path());
    }
    void TearDown() override { AppAssets::setFolder(QString()); }

    // Opening for writing creates an empty file but no directories, so SetUp makes the path first.
    void touch(const QString& key) {
        QFile file(folder_.filePath(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder_;
};

TEST_F(AppAssetsTest, HighDensityScreensGetTheDoubleSizeVariantWhereOneExists) {
    struct Case {
        const char* key;
        qreal ratio;
        const char* expected;
    };
    // A ratio of 1.25 already takes the double-size file, while single.png has no variant and
    // keeps its own path even at 2.0.
    const Case cases[] = {
        {"assets/images/both.png", 1.0, "assets/images/both.png"},
        {"assets/images/both.png", 2.0, "assets/images/2.0x/both.png"},
        {"assets/images/both.png", 1.25, "assets/images/2.0x/both.png"},
        {"assets/images/single.png", 2.0, "assets/images/single.png"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(AppAssets::imagePath(QString::fromLatin1(entry.key), entry.ratio),
                  folder_.filePath(QString::fromLatin1(entry.expected)))
            << entry.key << " at " << entry.ratio;
    }
}

TEST_F(AppAssetsTest, NoFolderNamesNoFile) {
    // Without a folder the answer is empty, not the bare key, which would be read relative to the
    // working directory.
    AppAssets::setFolder(QString());
    EXPECT_TRUE(AppAssets::imagePath(QStringLiteral("assets/images/both.png"), 2.0).isEmpty());
}

}  // namespace
}  // namespace tarnwell
