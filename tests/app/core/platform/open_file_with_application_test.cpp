// Files open through the desktop's opener: a stand-in xdg-open first on PATH records what it is
// given, so the test sees exactly what reaches the opener for hostile file names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "core/platform/linux_platform.h"
#include "test_deadline.h"

namespace tarnwell::testing {

namespace {

// Puts the recording script in place before each test and restores PATH afterwards. The script
// runs in a process of its own, so tests learn what it was given by reading the file it appends
// to.
class OpenFileWithApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QString opener = folder_.filePath(QStringLiteral("bin/xdg-open"));
        // Opening a QFile for writing does not create missing folders, so bin has to exist first.
        QDir().mkpath(folder_.filePath(QStringLiteral("bin")));
        // In the script text, arg() fills %1 with the path of the record file and leaves printf's
        // %s alone, as that is not a numbered placeholder.
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // One line per call: the number of arguments, then each argument.
        script.write(QStringLiteral("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' "
                                    "\"$a\"; done; } >> '%1'\n")
                         .arg(record())
                         .toUtf8());
        // Closing flushes the text and ends the write access; Linux refuses to execute a file that
        // is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        previousPath_ = qgetenv("PATH");
        // Put in front of the old PATH rather than replacing it, so this xdg-open is found first
        // and other programs can still be found.
        qputenv("PATH", folder_.filePath(QStringLiteral("bin")).toUtf8() + ':' + previousPath_);
    }

    void TearDown() override { qputenv("PATH", previousPath_); }

    QString record() const { return folder_.filePath(QStringLiteral("opened.txt")); }

    // An absent file means that nothing has been recorded yet and gives an empty list. A call with
    // one argument gives two lines, "1" and the argument; the empty part after the last line break
    // is skipped.
    QStringList recorded() const {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The file must really exist, because a missing path is answered with fileNotFound before the
    // opener is started.
    QString fileNamed(const QString& name) {
        const QString path = folder_.filePath(QStringLiteral("attachments/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        return path;
    }

    QTemporaryDir folder_;
    QByteArray previousPath_;
    LinuxPlatform platform_;
};

TEST_F(OpenFileWithApplicationTest, HostileNamesReachTheOpenerAsOneUnchangedPath) {
    const QStringList names{
        QStringLiteral("pump station.pdf"),        QStringLiteral("a&b|c^d%20e.pdf"),
        QStringLiteral("quote\"d;name.pdf"),       QStringLiteral("$(touch pwned).pdf"),
        QStringLiteral("`touch pwned2` & x.docx"),
    };
    for (const QString& name : names) {
        const QString path = fileNamed(name);
        EXPECT_EQ(platform_.openFileWithApplication(path), FileOpenResult::done)
            << name.toStdString();
        // The call can return before the script has written. Waiting for at least two lines, then
        // asserting exactly two, also catches a name that was split into several arguments.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return recorded().size() >= 2; }, remainingTestWaitMs()));
        const QStringList lines = recorded();
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("1"));
        // The opener gets a file URL, which must decode to the original path. The "%20" inside a
        // name tests this: its percent sign has to be encoded as well, or it would come back as a
        // space.
        EXPECT_EQ(QUrl(lines[1]).toLocalFile(), path) << lines[1].toStdString();
        // The script appends, so the record is removed before the next name; otherwise its lines
        // would follow the old ones and the count of two would fail.
        QFile::remove(record());
    }
    // Nothing in a name ran as a command.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    // A relative name lands in the working directory of whichever process runs the command, so the
    // folder of the attachments is checked as well.
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("attachments/pwned"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned2"))));
}

TEST_F(OpenFileWithApplicationTest, EmptyAndMissingPathsAreNotFoundAndNotHandedOn) {
    EXPECT_EQ(platform_.openFileWithApplication(QString()), FileOpenResult::fileNotFound);
    EXPECT_EQ(platform_.openFileWithApplication(folder_.filePath(QStringLiteral("none.pdf"))),
              FileOpenResult::fileNotFound);
    // An existing folder is refused in the same way as a missing file.
    EXPECT_EQ(platform_.openFileWithApplication(folder_.path()), FileOpenResult::fileNotFound);
    // Time for a wrongly started opener to record; a slow machine only hides one, never fails.
    QTest::qWait(200);
    EXPECT_TRUE(recorded().isEmpty());
}

}  // namespace

}  // namespace tarnwell::testing
