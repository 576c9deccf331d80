// The job request's file entries, made from the media files found in a form's answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "features/file/services/file_service.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace {

// Writes real files into a temporary folder and hands their paths to FileService, because the size
// in an entry comes from the file on disk. No server is involved.
class PrepareMediaFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Returns the full path; the file is flushed and closed when the local QFile goes out of
    // scope, so its size is final for the caller.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static quillmere::MediaFile media(const QString& name, const QString& field,
                                      const QString& path) {
        return {name, field, path};
    }

    QTemporaryDir folder_;
    // Built on a null first argument, which is enough for the two prepare methods called here.
    FileService service_{nullptr};
};

TEST_F(PrepareMediaFilesTest, EachFileOnDiskGivesAnEntryWithItsSizeAndTheTypeOfItsExtension) {
    struct Case {
        QString name;
        QByteArray bytes;
        std::optional<QString> mimeType;
    };
    // "sketch.PNG" shows that the case of the extension does not matter. The last row is an empty
    // file: it still gets an entry, with size 0 and no type, as only a file that is not there is
    // left out.
    const std::vector<Case> cases = {
        {QStringLiteral("photo_20261216.jpg"), QByteArray(1234, 'p'), QStringLiteral("image/jpeg")},
        {QStringLiteral("walk.mp4"), QByteArray(7, 'v'), QStringLiteral("video/mp4")},
        {QStringLiteral("location.txt"), QByteArray("51.5,-0.1\n"), QStringLiteral("text/plain")},
        {QStringLiteral("sketch.PNG"), QByteArray(3, 's'), QStringLiteral("image/png")},
        // JPEG bytes under an unknown extension: the type comes from the name alone.
        {QStringLiteral("blob.qqzx"), QByteArray("\xFF\xD8\xFF\xE0", 4), std::nullopt},
        {QStringLiteral("no_extension"), QByteArray(), std::nullopt},
    };
    for (const Case& item : cases) {
        const QString path = write(item.name, item.bytes);
        const auto entry = finish(service_.prepareMediaFile(media(item.name, "field", path)));
        ASSERT_TRUE(entry) << item.name.toStdString();
        // The whole entry is compared, so the empty third field and the false flag are part of
        // what is expected.
        EXPECT_EQ(*entry, (FileUpload{item.name, QStringLiteral("field"), QString(),
                                      item.bytes.size(), false, item.mimeType}))
            << item.name.toStdString();
    }
}

// Three of the five inputs drop out: a deleted file, a path that is a folder, and an empty path.
// None of them throws or ends the list early.
TEST_F(PrepareMediaFilesTest, AFileGoneFromDiskIsLeftOutAndTheOthersKeepTheirOrder) {
    const QString first = write(QStringLiteral("a.jpg"), "aa");
    const QString gone = write(QStringLiteral("b.jpg"), "bb");
    const QString last = write(QStringLiteral("c.mp4"), "ccc");
    ASSERT_TRUE(QFile::remove(gone));
    const std::vector<FileUpload> entries = finish(service_.prepareMediaFiles({
        media("a.jpg", "photos", first),
        media("b.jpg", "photos", gone),
        media("folder", "photos", folder_.path()),
        media("empty", "photos", QString()),
        media("c.mp4", "video", last),
    }));
    // Fatal on a mismatch, because the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("a.jpg"));
    EXPECT_EQ(entries[0].symbolName, QStringLiteral("photos"));
    EXPECT_EQ(entries[1].name, QStringLiteral("c.mp4"));
    // The size is that of "ccc", which shows the entry was made from its own file and not from a
    // skipped neighbour.
    EXPECT_EQ(entries[1].fileSize, 3);
    EXPECT_TRUE(finish(service_.prepareMediaFiles({})).empty());
}

}  // namespace
}  // namespace tarnwell::testing
