// The one writer of a track file on a real temporary folder.
#include "quillmere/src/custom_widgets/map/track_file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "task_outcome.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;

// The marker text tells a file that cannot be opened from one that is empty.
QByteArray trackFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Writers are shared by path, so a fresh folder for each test also keeps one test from meeting
// another's writer.
class TrackFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString& name = QStringLiteral("location.txt")) const {
        return folder_.filePath(name);
    }

    QTemporaryDir folder_;
};

TEST_F(TrackFileWriterTest, ABurstOfAppendsLandsInOrderAndWholeInANewFile) {
    const std::shared_ptr<TrackFileWriter> writer = TrackFileWriter::forFile(path());
    QByteArray expected;
    // The appends are made without waiting between them. The numbering makes a lost, doubled or
    // swapped piece visible in the bytes: "0;1;2;" and so on.
    for (int index = 0; index < 500; ++index) {
        const QByteArray text = QByteArray::number(index) + ';';
        expected += text;
        writer->append(text);
    }
    EXPECT_TRUE(finish(writer->drained()));
    EXPECT_EQ(trackFileBytes(path()), expected);
    EXPECT_EQ(writer->pendingBytes(), 0);
}

TEST_F(TrackFileWriterTest, EveryoneWritingOneFileSharesItsWriterWhileItIsHeld) {
    const std::shared_ptr<TrackFileWriter> first = TrackFileWriter::forFile(path());
    // The same file spelled another way must give the same writer, so the path's text alone cannot
    // be the key.
    EXPECT_EQ(TrackFileWriter::forFile(folder_.path() + "/./location.txt"), first);
    EXPECT_NE(TrackFileWriter::forFile(path("other.txt")), first);
    first->append("&");
    first->append("a;");
    // This handle is a temporary, but first keeps the shared writer alive, and so "b;" queues
    // behind "a;".
    TrackFileWriter::forFile(path())->append("b;");
    EXPECT_TRUE(finish(first->drained()));
    EXPECT_EQ(trackFileBytes(path()), "&a;b;");
}

// A writer can be made for a folder that does not exist; the trouble shows only once it appends.
TEST_F(TrackFileWriterTest, AFailedAppendKeepsItsTextForTheNextOne) {
    const QString inMissingFolder = folder_.filePath("map/location.txt");
    const std::shared_ptr<TrackFileWriter> writer = TrackFileWriter::forFile(inMissingFolder);
    QSignalSpy failures(writer.get(), &TrackFileWriter::appendFailed);
    writer->append("&");
    writer->append("first;");
    EXPECT_FALSE(finish(writer->drained()));
    // Two appends may fail together or one by one, so the number of signals is open.
    EXPECT_GE(failures.count(), 1);
    // One byte for "&" and six for "first;" are still held.
    EXPECT_EQ(writer->pendingBytes(), 7);

    ASSERT_TRUE(QDir(folder_.path()).mkdir("map"));
    // The next append takes the kept text with it, ahead of its own, so nothing is lost or
    // reordered.
    writer->append("second;");
    EXPECT_TRUE(finish(writer->drained()));
    EXPECT_EQ(trackFileBytes(inMissingFolder), "&first;second;");
}

TEST_F(TrackFileWriterTest, AFileDeletedBetweenRunsIsMadeAgainByTheNextAppend) {
    const std::shared_ptr<TrackFileWriter> writer = TrackFileWriter::forFile(path());
    writer->append("&one;");
    EXPECT_TRUE(finish(writer->drained()));
    ASSERT_TRUE(QFile::remove(path()));
    writer->append("&");
    writer->append("two;");
    EXPECT_TRUE(finish(writer->drained()));
    // Only the later run is there: bytes that were written once are not written again.
    EXPECT_EQ(trackFileBytes(path()), "&two;");
}

TEST_F(TrackFileWriterTest, AppendsGoToTheEndOfWhatTheFileHeld) {
    QFile earlier(path());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("&old;");
    // Closed first, so that "&old;" is on disk before the writer appends.
    earlier.close();
    const std::shared_ptr<TrackFileWriter> writer = TrackFileWriter::forFile(path());
    writer->append("&new;");
    EXPECT_TRUE(finish(writer->drained()));
    EXPECT_EQ(trackFileBytes(path()), "&old;&new;");
}

}  // namespace
}  // namespace quillmere::testing
