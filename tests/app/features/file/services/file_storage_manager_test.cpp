// The media and attachment folders on the disk, in a temporary data folder.
#include "features/file/services/file_storage_manager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <stdexcept>

#include "core/error/file_system_exception.h"
#include "core/platform/linux_platform.h"
#include "core/platform/shared_data_folder.h"
#include "support/printers.h"
#include "support/scoped_data_home.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace file_storage_cases {

// Checks where files are put, from the shared data folder up to single media and attachment paths,
// in a temporary data folder. The lookup made here stands in for the environment, so the Windows
// rules can be tested on other systems. The fixture then switches a manager to one instance and
// user, which must happen before a path is asked for. Tests ask for a path, create the file
// themselves and ask again, since the answer depends both on what is on the disk and on the paths
// already handed out.
SharedDataFolder::EnvironmentLookup environmentOf(QHash<QString, QString> values) {
    return [values](const QString& name) -> std::optional<QString> {
        auto found = values.constFind(name);
        return found == values.constEnd() ? std::nullopt : std::optional(*found);
    };
}

// Does not create folders, so a successful call also proves that the manager made the folder of
// the path it returned.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

TEST(SharedDataFolderTest, TheEnvironmentFallbacks) {
    struct Case {
        const char* name;
        QHash<QString, QString> environment;
        QChar separator;
        const char* expected;
    };
    // ALLUSERSPROFILE is used first, then SystemDrive with ProgramData added, and last the fixed
    // drive C:. With only SystemDrive set to "D:" the result is "D:\ProgramData\Orvale\". The
    // result ends with the separator in each case, so callers can append to it directly.
    for (const Case& c : {
             Case{"ALLUSERSPROFILE",
                  {{"ALLUSERSPROFILE", "C:\\ProgramData"}},
                  '\\',
                  "C:\\ProgramData\\Orvale\\"},
             Case{"it wins over SystemDrive",
                  {{"ALLUSERSPROFILE", "E:\\Shared"}, {"SystemDrive", "D:"}},
                  '\\',
                  "E:\\Shared\\Orvale\\"},
             Case{"SystemDrive", {{"SystemDrive", "D:"}}, '\\', "D:\\ProgramData\\Orvale\\"},
             Case{"neither", {}, '\\', "C:\\ProgramData\\Orvale\\"},
             Case{"Linux",
                  {{"ALLUSERSPROFILE", "/home/field/.local/share"}},
                  '/',
                  "/home/field/.local/share/Orvale/"},
         }) {
        SCOPED_TRACE(c.name);
        // The separator is passed in rather than taken from the system, which lets Windows paths
        // be checked anywhere.
        EXPECT_EQ(SharedDataFolder::path(environmentOf(c.environment), c.separator),
                  QString::fromLatin1(c.expected));
    }
}

class FileStorageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        manager_.switchInstance(QStringLiteral("HVDC"), 3);
    }

    // Media lie below both the instance code and the user id, so the 3 here must match the one
    // given in SetUp.
    QString media(const QString& tail) const {
        return data_.path() + QStringLiteral("/Kestrane Solutions/Tarnwell/HVDC/media/3/") + tail;
    }
    // Unlike media, attachments have no user in their path: they are kept per instance.
    QString attachments() const {
        return data_.path() + QStringLiteral("/Orvale/HVDC/attachments");
    }

    // Declared before the manager, so the temporary data folder is in place before the manager is
    // built and is removed after it.
    ScopedDataHome data_;
    FileStorageManager manager_;
};

// On Linux the user's data folder stands in for the machine's shared one.
TEST_F(FileStorageManagerTest, TheLinuxPlatformAnswersAllUsersProfileWithTheDataFolder) {
    const LinuxPlatform platform;
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end.
    const QByteArray previous = qgetenv("ALLUSERSPROFILE");
    qunsetenv("ALLUSERSPROFILE");
    EXPECT_EQ(platform.environmentVariable("ALLUSERSPROFILE"), data_.path());
    EXPECT_EQ(platform.environmentVariable("SystemDrive"), std::nullopt);
    qputenv("ALLUSERSPROFILE", "/srv/shared");
    EXPECT_EQ(platform.environmentVariable("ALLUSERSPROFILE"), "/srv/shared");
    // A null array means the variable was not set at all, so it is removed again rather than left
    // behind as an empty one.
    if (previous.isNull()) {
        qunsetenv("ALLUSERSPROFILE");
    } else {
        qputenv("ALLUSERSPROFILE", previous);
    }
    EXPECT_EQ(SharedDataFolder::path(Platform::current()), data_.path() + "/Orvale/");
}

TEST_F(FileStorageManagerTest, MediaLieByInstanceUserJobAndKind) {
    struct Case {
        const char* kind;
        // The four path functions take the same arguments, a job id and a name, so one table can
        // run them all.
        QCoro::Task<QString> (FileStorageManager::*path)(QString, QString);
        const char* name;
        const char* expected;
    };
    for (const Case& c : {
             Case{"photo", &FileStorageManager::getPhotoPath, "IMG_20261215.jpg",
                  "100/photos/IMG_20261215.jpg"},
             Case{"video", &FileStorageManager::getVideoPath, "clip.mp4", "100/videos/clip.mp4"},
             Case{"signature", &FileStorageManager::getSignaturePath, "sign.jpg",
                  "100/signatures/sign.jpg"},
             Case{"track", &FileStorageManager::getMapPath, "anything.gpx", "100/map/location.txt"},
         }) {
        SCOPED_TRACE(c.kind);
        // For the track the name is ignored: "anything.gpx" still gives location.txt.
        const QString path = finish((manager_.*c.path)(QStringLiteral("100"), c.name));
        EXPECT_EQ(path, media(c.expected));
        // Asking for a path creates its folder but not the file, which is left to the caller.
        EXPECT_TRUE(QFileInfo(path).dir().exists());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_EQ(finish(manager_.getMediaFolder(QStringLiteral("100"))), media("100"));

    // Another registration's media lie apart.
    manager_.switchInstance(QStringLiteral("TEST-2"), 4);
    // Both parts of the registration change the path: the code and the user id.
    EXPECT_EQ(finish(manager_.getPhotoPath(QStringLiteral("100"), QStringLiteral("a.jpg"))),
              data_.path() + "/Kestrane Solutions/Tarnwell/TEST-2/media/4/100/photos/a.jpg");
}

TEST_F(FileStorageManagerTest, ATakenNameMovesIntoZeroFolders) {
    QStringList photos;
    for (int i = 0; i < 3; ++i) {
        photos << finish(manager_.getPhotoPath(QStringLiteral("100"), QStringLiteral("a.jpg")));
        // Creating the file is what makes the name taken for the next round. The three rounds give
        // a.jpg, 0/a.jpg and 0/0/a.jpg; the file name itself never changes.
        touch(photos.back());
    }
    EXPECT_EQ(photos, QStringList({media("100/photos/a.jpg"), media("100/photos/0/a.jpg"),
                                   media("100/photos/0/0/a.jpg")}));

    const QString firstTrack =
        finish(manager_.getMapPath(QStringLiteral("100"), QStringLiteral("x")));
    touch(firstTrack);
    // The two names differ, but both stand for location.txt, so the second track has to move into
    // "0".
    EXPECT_EQ(finish(manager_.getMapPath(QStringLiteral("100"), QStringLiteral("y"))),
              media("100/map/0/location.txt"));

    QStringList attachmentPaths;
    for (int i = 0; i < 3; ++i) {
        attachmentPaths << finish(manager_.getAttachmentsPath(QStringLiteral("plan.pdf")));
        touch(attachmentPaths.back());
    }
    EXPECT_EQ(attachmentPaths,
              QStringList({attachments() + "/plan.pdf", attachments() + "/0/plan.pdf",
                           attachments() + "/0/0/plan.pdf"}));
}

// Downloads ask for several paths before any file is written.
TEST_F(FileStorageManagerTest, APathHandedOutIsNotHandedOutAgainUntilGivenBack) {
    const QString first = finish(manager_.getAttachmentsPath(QStringLiteral("plan.pdf")));
    // No file exists yet, so only the manager's own record of handed-out paths can send the second
    // request into "0".
    const QString second = finish(manager_.getAttachmentsPath(QStringLiteral("plan.pdf")));
    EXPECT_EQ(first, attachments() + "/plan.pdf");
    EXPECT_EQ(second, attachments() + "/0/plan.pdf");

    // The first download failed: its path is free again; the second's file exists.
    manager_.releasePath(first);
    touch(second);
    EXPECT_EQ(finish(manager_.getAttachmentsPath(QStringLiteral("plan.pdf"))), first);
    // The plain path has just been handed out again and the one in "0" exists on disk, so the next
    // free place is two folders deep.
    EXPECT_EQ(finish(manager_.getAttachmentsPath(QStringLiteral("plan.pdf"))),
              attachments() + "/0/0/plan.pdf");
}

TEST_F(FileStorageManagerTest, DeletingAJobFolderTakesAllItsMedia) {
    // The same name twice puts the second photo into the folder "0", so the deletion has to reach
    // nested folders as well.
    for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("a.jpg")}) {
        touch(finish(manager_.getPhotoPath(QStringLiteral("100"), name)));
    }
    touch(finish(manager_.getVideoPath(QStringLiteral("100"), QStringLiteral("v.mp4"))));
    touch(finish(manager_.getSignaturePath(QStringLiteral("100"), QStringLiteral("s.jpg"))));
    touch(finish(manager_.getMapPath(QStringLiteral("100"), QString())));
    touch(finish(manager_.getPhotoPath(QStringLiteral("200"), QStringLiteral("b.jpg"))));
    // Makes sure the nested photo really exists; otherwise its absence later would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(media("100/photos/0/a.jpg")));

    finish(manager_.deleteJobFilesFolder(QStringLiteral("100")));
    EXPECT_FALSE(QFileInfo::exists(media("100")));
    EXPECT_TRUE(QFileInfo::exists(media("200/photos/b.jpg")));
    // A job that never had media.
    finish(manager_.deleteJobFilesFolder(QStringLiteral("300")));
    // Deleting a folder that does not exist raises no error and leaves other jobs alone.
    EXPECT_TRUE(QFileInfo::exists(media("200/photos/b.jpg")));
}

// Whatever the server calls a file, it is one name inside the attachments folder.
TEST_F(FileStorageManagerTest, EveryHostileNameEndsInsideTheAttachmentsFolder) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // Slashes, colons, control characters and the others that Windows forbids each become "_", and
    // dots and spaces at the end are cut. If nothing is left, the name is "attachment". Windows
    // device names get a leading "_" whatever their case or extension, so "nul.txt" becomes
    // "_nul.txt", while "CONSOLE.txt" only begins like one and stays.
    for (const Case& c : {
             Case{"../../etc/passwd", ".._.._etc_passwd"},
             Case{"..\\..\\boot.ini", ".._.._boot.ini"},
             Case{"/absolute/path.pdf", "_absolute_path.pdf"},
             Case{"C:\\Windows\\win.ini", "C__Windows_win.ini"},
             Case{"..", "attachment"},
             Case{".", "attachment"},
             Case{"", "attachment"},
             Case{" . . ", "attachment"},
             Case{"report.pdf:hidden", "report.pdf_hidden"},
             Case{"line\nbreak\t.pdf", "line_break_.pdf"},
             Case{"bell\x07.txt", "bell_.txt"},
             Case{"name. . ", "name"},
             Case{"CON", "_CON"},
             Case{"nul.txt", "_nul.txt"},
             Case{"LPT9.txt", "_LPT9.txt"},
             Case{"com1.tar.gz", "_com1.tar.gz"},
             Case{"con .txt", "_con .txt"},
             Case{"CONSOLE.txt", "CONSOLE.txt"},
             Case{"a<b>c|d?e*f\"g.pdf", "a_b_c_d_e_f_g.pdf"},
             Case{"Site plan (rev 2).pdf", "Site plan (rev 2).pdf"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileStorageManager::safeAttachmentName(QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.stored));
        const QString path = finish(manager_.getAttachmentsPath(QString::fromLatin1(c.name)));
        // The file is really created, which shows that the disk accepts the name, and the
        // canonical path below needs an existing file.
        touch(path);
        const QString parent = QFileInfo(path).canonicalPath();
        // Four of the names end up as "attachment", so the later ones move into "0", "0/0" and
        // "0/0/0". That is why a parent starting with "/0" is accepted too.
        EXPECT_TRUE(parent == QFileInfo(attachments()).canonicalFilePath()
                    || parent.startsWith(QFileInfo(attachments()).canonicalFilePath() + "/0"))
            << path.toStdString();
    }
    // Checks the data folder itself: anything that had climbed up to it would appear beside
    // "Orvale". No media path is asked for here, so the media folder is absent as well.
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Orvale"}));
}

TEST_F(FileStorageManagerTest, RefusedRegistrationsAndFoldersThatCannotBeMade) {
    // This manager was never switched to an instance, so it has no folder to build a path from.
    FileStorageManager fresh;
    EXPECT_THROW(finish(fresh.getPhotoPath(QStringLiteral("1"), QStringLiteral("a.jpg"))),
                 std::logic_error);
    EXPECT_THROW(finish(fresh.getAttachmentsPath(QStringLiteral("a.pdf"))), std::logic_error);

    // The code becomes one folder name, so anything that would climb out, make two levels, name a
    // device, end in a dot or be empty is refused.
    for (const char* code : {"../other", "a/b", "NUL", "HVDC.", ""}) {
        SCOPED_TRACE(code);
        EXPECT_THROW(manager_.switchInstance(QString::fromLatin1(code), 5), std::invalid_argument);
    }
    // The registration stayed as it was.
    EXPECT_EQ(finish(manager_.getMediaFolder(QStringLiteral("1"))), media("1"));
    // The job id ends up in a folder that is deleted with all its content. An empty id would name
    // the folder of all the user's jobs, and ".." the one above it, so both must be refused before
    // anything is removed.
    for (const char* jobId : {"", ".", "..", "1/2", "..\\x"}) {
        SCOPED_TRACE(jobId);
        EXPECT_THROW(finish(manager_.deleteJobFilesFolder(QString::fromLatin1(jobId))),
                     std::invalid_argument);
    }

    // A file stands where the instance's folder belongs.
    ASSERT_TRUE(QDir().mkpath(data_.path() + "/Orvale"));
    touch(data_.path() + "/Orvale/BLOCKED");
    // The code itself is valid, so the switch succeeds; the trouble shows only when a folder has
    // to be made.
    manager_.switchInstance(QStringLiteral("BLOCKED"), 3);
    // Caught by hand because the test also reads the path the error carries.
    try {
        finish(manager_.getAttachmentsPath(QStringLiteral("a.pdf")));
        ADD_FAILURE() << "no error";
    } catch (const FileSystemException& error) {
        // The error names the folder that could not be made, not the file asked for.
        EXPECT_EQ(error.path(), data_.path() + "/Orvale/BLOCKED/attachments");
    }
    // The file in the way must not be removed or replaced to make room for the folder.
    EXPECT_TRUE(QFileInfo(data_.path() + "/Orvale/BLOCKED").isFile());
}

}  // namespace file_storage_cases
}  // namespace tarnwell::testing
