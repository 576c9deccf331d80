/*
 * Checks what LinuxPlatform takes from its surroundings: the os-release file, the JSON file of
 * version strings, and the XDG environment variables. File-based tests write their input into a
 * temporary folder and pass its path to the constructor, so the machine's own os-release plays no
 * part. The environment tests change variables of the whole process, so they save the earlier
 * value and put it back at the end.
 */
#include "core/platform/linux_platform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/error/exception.h"
#include "core/platform/support_folder.h"
#include "settings/package_info.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// Prefix of the version string keys that LinuxPlatform answers. The same name under another table,
// such as 040904b0 below, gives no value.
const QString kTable = QStringLiteral("\\StringFileInfo\\040904e4\\");

class LinuxPlatformTest : public ::testing::Test {
protected:
    // The file closes as the function returns, so its content is on disk before the platform opens
    // the returned path.
    QString write(const QString& name, const QByteArray& content) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LinuxPlatformTest, DeviceRecordFromOsRelease) {
    // Covers the forms a value can take: double quotes, single quotes, no quotes, and a comment
    // line in between. PRETTY_NAME comes first so that a reader matching on the end of a key would
    // pick the wrong line.
    const QString osRelease = write("os-release",
                                    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                    "NAME=\"Debian GNU/Linux\"\n"
                                    "VERSION_ID=\"12\"\n"
                                    "VERSION='12 (bookworm)'\n"
                                    "# a comment\n"
                                    "ID=debian\n"
                                    "HOME_URL=\"https://www.debian.org/\"\n");
    const WindowsDeviceRecord record = LinuxPlatform({}, osRelease).deviceRecord();
    EXPECT_EQ(record.productName, "Debian GNU/Linux");
    EXPECT_EQ(record.displayVersion, "12 (bookworm)");

    // An unquoted value is kept whole, space included. Without a VERSION line the display version
    // is empty; BUILD_ID does not stand in for it.
    const WindowsDeviceRecord bare =
        LinuxPlatform({}, write("bare", "NAME=Arch Linux\nBUILD_ID=rolling\n")).deviceRecord();
    EXPECT_EQ(bare.productName, "Arch Linux");
    EXPECT_EQ(bare.displayVersion, "");
}

TEST_F(LinuxPlatformTest, MissingOsReleaseFailsTheDeviceRecord) {
    EXPECT_THROW(LinuxPlatform({}, folder.filePath("absent")).deviceRecord(), Exception);
}

TEST_F(LinuxPlatformTest, VersionStringsFromTheJsonFile) {
    const LinuxPlatform platform(write(
        "version_info.json",
        R"({"CompanyName":"Kestrane Solutions","ProductName":"Tarnwell","ProductVersion":"2.3.4+57"})"));
    EXPECT_EQ(platform.versionResourceValue(kTable + "CompanyName"), "Kestrane Solutions");
    EXPECT_EQ(platform.versionResourceValue(kTable + "ProductVersion"), "2.3.4+57");
    // An absent name, another string table and an absent file each give no value rather than an
    // exception.
    EXPECT_EQ(platform.versionResourceValue(kTable + "InternalName"), std::nullopt);
    EXPECT_EQ(platform.versionResourceValue("\\StringFileInfo\\040904b0\\ProductName"),
              std::nullopt);
    EXPECT_EQ(
        LinuxPlatform(folder.filePath("absent.json")).versionResourceValue(kTable + "ProductName"),
        std::nullopt);
}

// The file the build writes beside the module: what the Windows program's resource holds.
TEST_F(LinuxPlatformTest, TheBuildsVersionFileGivesTheProductsFolderAndPackage) {
    const LinuxPlatform platform(QStringLiteral(TARNWELL_VERSION_INFO_FILE));
    const PackageInfo info = PackageInfo::fromPlatform(platform);
    EXPECT_EQ(info.appName, "Tarnwell");
    EXPECT_EQ(info.packageName, "Tarnwell");
    // The expected values are fixed here while the file comes from the build, so a change of
    // version there has to be made here too.
    EXPECT_EQ(info.version, "1.0.46");
    EXPECT_EQ(info.buildNumber, "46");
    EXPECT_TRUE(SupportFolder::path(platform).endsWith("/Kestrane Solutions/Tarnwell"));
}

TEST_F(LinuxPlatformTest, RoamingFolderFollowsXdgDataHome) {
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    EXPECT_EQ(LinuxPlatform().roamingAppDataFolder(), folder.path());
    // qgetenv gives an empty array for an unset variable, so an empty earlier value is restored by
    // unsetting it.
    if (previous.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", previous);
    }
}

TEST_F(LinuxPlatformTest, TheDownloadsFolderIsTheXdgOneMadeWhenItIsMissing) {
    const QByteArray previous = qgetenv("XDG_DOWNLOAD_DIR");
    // Asked separately because qgetenv cannot tell an unset variable from one set to an empty
    // value.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DOWNLOAD_DIR");
    // One object serves the whole test, which works because the variable is read again on each
    // call.
    const LinuxPlatform platform;
    qputenv("XDG_DOWNLOAD_DIR", folder.path().toUtf8());
    EXPECT_EQ(platform.downloadsFolder(), folder.path());
    // Neither "home" nor "Downloads" exists yet, so both levels have to be made.
    const QString missing = folder.filePath("home/Downloads");
    qputenv("XDG_DOWNLOAD_DIR", missing.toUtf8());
    EXPECT_EQ(platform.downloadsFolder(), missing);
    EXPECT_TRUE(QFileInfo(missing).isDir());
    // Two ways to have no folder: here the path itself is a plain file, and next its parent is
    // one, so the folder cannot be created beneath it.
    qputenv("XDG_DOWNLOAD_DIR", write("a-file", "not a folder").toUtf8());
    EXPECT_EQ(platform.downloadsFolder(), std::nullopt);
    qputenv("XDG_DOWNLOAD_DIR", (write("b-file", "not a folder") + "/Downloads").toUtf8());
    EXPECT_EQ(platform.downloadsFolder(), std::nullopt);
    if (wasSet) {
        qputenv("XDG_DOWNLOAD_DIR", previous);
    } else {
        qunsetenv("XDG_DOWNLOAD_DIR");
    }
}

}  // namespace
}  // namespace tarnwell
