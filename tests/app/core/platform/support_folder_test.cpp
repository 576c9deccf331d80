/*
 * Checks how the support folder's path is built from a program's version strings and how the
 * folder is then created. The name rules are tested first, on plain strings. The path tests then
 * feed company, product and executable through a FakePlatform and compare the result as text, with
 * roots that need not exist. The resolve tests work on real directories below a temporary folder,
 * up to the longest path that is still created.
 */
#include "core/platform/support_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/fake_platform.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using testing::FakePlatform;

TEST(SupportFolderTest, SanitisesNames) {
    // These two lengths lie around the cut at 255 characters. a254 + " b" has 256, and the cut
    // leaves a trailing blank because blanks were stripped earlier. In a255 + "..." the dots go
    // first, so nothing is left to cut.
    const QString a254(254, QLatin1Char('a'));
    const QString a255(255, QLatin1Char('a'));
    const std::pair<QString, QString> cases[] = {
        {"Kestrane Solutions", "Kestrane Solutions"},
        {R"(a<b>c:d"e/f\g|h?i*j)", "a_b_c_d_e_f_g_h_i_j"},
        {"Tarnwell   ", "Tarnwell"},
        {"Tarnwell\t\n", "Tarnwell"},
        {"Tarnwell...", "Tarnwell"},
        {"  Tarnwell", "  Tarnwell"},
        // Blanks go first, then dots: a blank before the dots stays.
        {"Tarnwell. . ", "Tarnwell. "},
        {"Tarnwell ...", "Tarnwell "},
        {"Tarn.well", "Tarn.well"},
        {"Tarnwell?", "Tarnwell_"},
        {"...", ""},
        {"   ", ""},
        {"", ""},
        {QString(300, QLatin1Char('a')), a255},
        {a255 + "...", a255},
        // The cut comes last, so it may leave a trailing blank.
        {a254 + " b", a254 + " "},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(SupportFolder::sanitiseName(name), expected) << name.toStdString();
    }
}

TEST(SupportFolderTest, FolderFromCompanyAndProductWithFallbacks) {
    const QString root = QStringLiteral("C:/Users/field/AppData/Roaming");
    struct Case {
        const char* name;
        // nullopt means that the version table lacks the string, which is distinct from an empty
        // one. Both must have the same effect.
        std::optional<QString> company;
        std::optional<QString> product;
        QString executable;
        QString expected;
    };
    // A company that is missing, or empty after sanitising, drops its level from the path. A
    // product in that state is replaced by the executable's name without its last suffix, so
    // "Field.Tool.exe" gives "Field.Tool".
    const Case cases[] = {
        {"both", "Kestrane Solutions", "Tarnwell", "C:/p/Tarnwell.exe",
         root + "/Kestrane Solutions/Tarnwell"},
        {"sanitised", "Kestrane: Solutions.", "Tarn|well ", "C:/p/Tarnwell.exe",
         root + "/Kestrane_ Solutions/Tarn_well"},
        {"no company", std::nullopt, "Tarnwell", "C:/p/Tarnwell.exe", root + "/Tarnwell"},
        {"empty company", "", "Tarnwell", "C:/p/Tarnwell.exe", root + "/Tarnwell"},
        {"company of dots", "...", "Tarnwell", "C:/p/Tarnwell.exe", root + "/Tarnwell"},
        {"no product", "Kestrane Solutions", std::nullopt, "C:/p/Field.Tool.exe",
         root + "/Kestrane Solutions/Field.Tool"},
        {"product sanitised away", "Kestrane Solutions", "...", "C:/p/Tarnwell.exe",
         root + "/Kestrane Solutions/Tarnwell"},
        {"neither", std::nullopt, std::nullopt, "/opt/tarnwell/bin/tarnwell", root + "/tarnwell"},
    };
    for (const Case& c : cases) {
        // A fresh platform for each row keeps strings set by one row from filling the gaps of the
        // next.
        FakePlatform platform;
        platform.roamingFolder = root;
        platform.executable = c.executable;
        if (c.company) {
            platform.setVersionString("CompanyName", *c.company);
        }
        if (c.product) {
            platform.setVersionString("ProductName", *c.product);
        }
        EXPECT_EQ(SupportFolder::path(platform), c.expected) << c.name;
    }
}

TEST(SupportFolderTest, ReadsTheUnicodeTableWhenThe1252TableIsMissing) {
    FakePlatform platform;
    platform.roamingFolder = QStringLiteral("/roaming");
    // Both strings are put in the Unicode table alone, so finding them proves that the lookup goes
    // on past the table that lacks them.
    platform.setVersionString("CompanyName", "Kestrane Solutions", FakePlatform::kEnglishUnicode);
    platform.setVersionString("ProductName", "Tarnwell", FakePlatform::kEnglishUnicode);
    EXPECT_EQ(SupportFolder::path(platform), "/roaming/Kestrane Solutions/Tarnwell");
}

class SupportFolderResolveTest : public ::testing::Test {
protected:
    // A roaming folder whose support folder "<root>/C/P" has exactly the given length.
    QString rootForPathLength(int length) {
        // The 4 is the length of "/C/P". For 260 the root gets 256 characters.
        const int rootLength = length - 4;
        QString root = temporary.path() + QLatin1Char('/');
        // The padding is one long directory name, and its length must not be negative, so the
        // temporary path has to be well shorter than the root.
        root += QString(rootLength - root.size(), QLatin1Char('r'));
        EXPECT_EQ(root.size(), rootLength);
        return root;
    }

    FakePlatform platformWithRoot(const QString& root) {
        FakePlatform platform;
        platform.roamingFolder = root;
        // One-letter names keep the tail at the four characters that rootForPathLength subtracts.
        platform.setVersionString("CompanyName", "C");
        platform.setVersionString("ProductName", "P");
        return platform;
    }

    QTemporaryDir temporary;
};

TEST_F(SupportFolderResolveTest, CreatesTheFolderWithItsParents) {
    // Not even "roaming" exists yet, so three levels have to be made.
    const FakePlatform platform = platformWithRoot(temporary.filePath("roaming"));
    const QString folder = SupportFolder::resolve(platform);
    EXPECT_EQ(folder, temporary.filePath("roaming/C/P"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // An existing folder is simply used.
    EXPECT_EQ(SupportFolder::resolve(platform), folder);
}

TEST_F(SupportFolderResolveTest, CreatesOnlyPathsShorterThan261Characters) {
    ASSERT_LT(temporary.path().size(), 200);
    const QString fits = SupportFolder::resolve(platformWithRoot(rootForPathLength(260)));
    EXPECT_EQ(fits.size(), 260);
    EXPECT_TRUE(QFileInfo(fits).isDir());

    // The path is still returned in full when it is too long. A caller therefore can't take a
    // returned path as proof that the folder exists.
    const QString tooLong = SupportFolder::resolve(platformWithRoot(rootForPathLength(261)));
    EXPECT_EQ(tooLong.size(), 261);
    EXPECT_FALSE(QFileInfo::exists(tooLong));
}

}  // namespace
}  // namespace tarnwell
