// Every picture the screens name is there, readable and in its proportions.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/assets/expected_pictures.h"
#include "core/presentation/assets/picture_check.h"

namespace tarnwell {
namespace {

// The macro must expand to a string literal, since QStringLiteral accepts nothing else. Keys that
// do not start with "packages/" are looked up under this folder.
const QString kBuiltAssets = QStringLiteral(TARNWELL_ASSETS_DIR);

// The proportions the hand-kept list gives a key; square for an icon it does not list.
QSize expectedProportions(const QString& key) {
    // The key must match in full and in case; the first entry that matches decides.
    for (const testing::ExpectedPicture& picture : testing::kExpectedPictures) {
        if (key == QLatin1String(picture.key)) {
            return {picture.width, picture.height};
        }
    }
    // A picture that is not square therefore needs an entry with its proportions, or the scan test
    // below measures it against 1 : 1 and fails.
    return {1, 1};
}

// Goes from the list to the files, so a picture is still demanded when no source names it any
// more.
TEST(AssetPicturesTest, EveryExpectedPictureIsBuiltReadableAndInProportion) {
    for (const testing::ExpectedPicture& picture : testing::kExpectedPictures) {
        const QString problem = testing::pictureProblem(
            kBuiltAssets, QString::fromLatin1(picture.key), picture.width, picture.height);
        // The message already starts with the key, and EXPECT lets the loop go on to report the
        // other faulty pictures in the same run.
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

// Goes the other way, from the keys found in the sources to the files, and so catches a new key
// whose picture was not added.
TEST(AssetPicturesTest, EveryAssetKeyInTheCodeFindsItsPicture) {
    const QStringList keys = testing::assetKeysInCode(
        {QStringLiteral(TARNWELL_APP_SOURCE_DIR), QStringLiteral(TARNWELL_QUILLMERE_SOURCE_DIR)});
    // The menu bar alone names eight; an empty scan would prove nothing.
    ASSERT_GE(keys.size(), 8);
    // A known key shows that the pattern matched a literal in the sources; the forms engine's icon
    // names are appended without reading any folder.
    EXPECT_TRUE(
        keys.contains(QStringLiteral("assets/icons/menu_bar/active_menu_bar_map_icon.svg")));
    for (const QString& key : keys) {
        const QSize proportions = expectedProportions(key);
        const QString problem =
            testing::pictureProblem(kBuiltAssets, key, proportions.width(), proportions.height());
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

// A folder of deliberately faulty pictures, each of which the check must name.
class FaultyPicturesTest : public ::testing::Test {
protected:
    // QFile and QImage do not create folders, so the deepest one is made first, and its parents
    // with it.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QDir(folder_.path()).mkpath(QStringLiteral("assets/images/2.0x"));
        // The tag is never closed, so the file exists but does not parse.
        write(QStringLiteral("assets/broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"");
        // A readable drawing of 48 by 24, wrong only when 1 : 1 is asked for.
        write(QStringLiteral("assets/wide.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"24\" "
              "viewBox=\"0 0 48 24\"><rect width=\"48\" height=\"24\"/></svg>");
        // Just the eight signature bytes of a PNG, with no picture data behind them.
        write(QStringLiteral("assets/images/truncated.png"), "\x89PNG\r\n\x1a\n");
        // Gets no file under 2.0x/, while the next picture gets one of the wrong size: 15 by 15
        // where 20 by 20 is due.
        savePng(QStringLiteral("assets/images/single.png"), QSize(10, 10));
        savePng(QStringLiteral("assets/images/uneven.png"), QSize(10, 10));
        savePng(QStringLiteral("assets/images/2.0x/uneven.png"), QSize(15, 15));
    }

    // A failed ASSERT leaves only this helper, not SetUp. The file is flushed and closed when it
    // goes out of scope.
    void write(const QString& key, const QByteArray& bytes) {
        QFile file(folder_.filePath(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void savePng(const QString& key, const QSize& size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(folder_.filePath(key)));
    }

    QTemporaryDir folder_;
};

TEST_F(FaultyPicturesTest, EachFaultIsReportedWithItsKey) {
    struct Case {
        const char* key;
        const char* reason;
    };
    const Case cases[] = {
        {"assets/missing.svg", "missing"},
        {"assets/broken.svg", "no readable SVG"},
        {"assets/wide.svg", "expected proportions 1 : 1"},
        {"assets/images/truncated.png", "no decodable PNG"},
        {"assets/images/single.png", "no 2.0x variant"},
        {"assets/images/uneven.png", "no 2.0x variant"},
        {"assets/images/missing.png", "missing"},
    };
    // All are asked for at 1 : 1. The PNGs that decode are square, so they pass the proportions
    // and get as far as the variant check.
    for (const Case& fault : cases) {
        const QString problem =
            testing::pictureProblem(folder_.path(), QString::fromLatin1(fault.key), 1, 1);
        EXPECT_TRUE(problem.startsWith(QLatin1String(fault.key))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(fault.reason))) << problem.toStdString();
    }
    // The same file passes at 2 : 1, as 48 * 1 equals 24 * 2, so it was the proportions and not
    // the drawing that failed above.
    EXPECT_TRUE(
        testing::pictureProblem(folder_.path(), QStringLiteral("assets/wide.svg"), 2, 1).isEmpty());
}

}  // namespace
}  // namespace tarnwell
