// The file records: ordering, the details-panel map, the status values and the report to the
// server.
#include "features/file/data/models/file_model.h"

#include <gtest/gtest.h>

#include <random>

#include "features/file/data/models/file_download_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "support/printers.h"

namespace tarnwell::testing {
namespace file_model_cases {

// Sets the name alone and leaves the other fields at their defaults, so two files built here
// differ only in what the comparison tests are about.
FileModel named(const QString& name) {
    FileModel file;
    file.fileName = name;
    return file;
}

TEST(FileModelTest, CompareToGoesByExtensionThenLowerCaseName) {
    // `expected` is the result of a.compareTo(b); the reverse comparison is derived from it in the
    // loop.
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    for (const Case& c : {
             // The extension outranks the name: "b" sorts after "a", yet b.pdf comes first because
             // "pdf" is before "txt". Names decide only when the extensions are exactly equal, so
             // a.PDF and b.pdf give 0 although their stems differ.
             Case{"b.pdf", "a.txt", -1},  // pdf before txt
             Case{"B.pdf", "a.pdf", 1},   // same extension: lower-case names
             Case{"a.pdf", "B.pdf", -1}, Case{"A.pdf", "a.pdf", 0},
             Case{"a.PDF", "b.pdf", 0},  // extensions equal only in lower case
             Case{"c.PDF", "a.pdf", 0},
             Case{"report", "a.txt", -1},  // no dot: the whole name is the extension
             Case{"report", "Report", 0},
             Case{"x.tar.gz", "a.gz", 1},  // the part after the last dot
             Case{"a.", "b.", -1},         // empty extensions are equal
             Case{"a.Txt", "b.pdf", 1},    // lower case before comparing extensions
             Case{"a.\u00e9", "a.z", 1},   // by UTF-16 code units
         }) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        // fromUtf8 is needed for the accented case, whose bytes a Latin-1 conversion would turn
        // into two characters.
        EXPECT_EQ(named(QString::fromUtf8(c.a)).compareTo(named(QString::fromUtf8(c.b))),
                  c.expected);
        // Swapping the operands must flip the sign: a.txt against b.pdf has to give 1 because the
        // listed direction gives -1. A tie stays 0 both ways.
        EXPECT_EQ(named(QString::fromUtf8(c.b)).compareTo(named(QString::fromUtf8(c.a))),
                  -c.expected);
    }
}

TEST(FileModelTest, TheFileDataMapHasItsKeysInOrder) {
    FileModel file;
    file.id = 42;
    file.fileName = QStringLiteral("Site plan.pdf");
    file.size = 123456;
    file.contentType = QStringLiteral("application/pdf");
    file.localPath = QStringLiteral("/data/Orvale/HVDC/attachments/Site plan.pdf");
    // The map is a sequence of pairs, so this comparison fails on a changed order as well as on a
    // changed value. The numeric id and size are expected as text.
    const FileDataMap expected = {{"FileId", "42"},
                                  {"LeadingIcon", "pdf"},
                                  {"FileName", "Site plan.pdf"},
                                  {"FileSize", "123456"},
                                  {"FileURL", "/data/Orvale/HVDC/attachments/Site plan.pdf"}};
    EXPECT_EQ(file.toFileDataMap(), expected);

    struct Case {
        const char* contentType;
        std::optional<QString> localPath;
        const char* icon;
        const char* url;
    };
    // The icon depends on the exact, case-sensitive content type: "application/PDF" falls back to
    // "default" although the file name still ends in .pdf. A file with no local path gets an empty
    // URL, and its entry stays in the map.
    for (const Case& c : {Case{"application/PDF", std::nullopt, "default", ""},
                          Case{"image/jpeg", QStringLiteral("/a.jpg"), "default", "/a.jpg"},
                          Case{"application/pdf", std::nullopt, "pdf", ""}}) {
        SCOPED_TRACE(c.contentType);
        FileModel other = file;
        other.contentType = QString::fromLatin1(c.contentType);
        other.localPath = c.localPath;
        const FileDataMap map = other.toFileDataMap();
        // Positions 1 and 4 are LeadingIcon and FileURL in the order checked above; a new key
        // placed before either would shift these indexes.
        EXPECT_EQ(map[1].second, QString::fromLatin1(c.icon));
        EXPECT_EQ(map[4].second, QString::fromLatin1(c.url));
    }
}

// The mixed-case extensions that make compareTo no strict ordering sort without fault, into an
// order that agrees with every non-zero compareTo result.
TEST(FileModelTest, RandomNamesSortIntoAnOrderThatAgreesWithCompareTo) {
    // The fixed seed makes the engine give the same numbers on each run, so a failure can be
    // reproduced.
    std::mt19937 random(30);
    // "x.y" brings a dot of its own: with digit 2 and no extension the name is x.y2, whose
    // extension is "y2". The empty stem yields names such as "3" or "3.pdf".
    const QStringList stems = {"a", "B", "report", "Report", "site plan", "x.y", ""};
    const QStringList extensions = {"pdf", "PDF", "Pdf", "txt", "TXT", "jpg", "", "tar.gz"};
    std::vector<FileModel> files;
    for (int i = 0; i < 10'000; ++i) {
        // Seven stems with four digits and nine extension choices give at most 252 names, so
        // 10,000 files contain many duplicates and ties.
        const QString stem =
            stems[static_cast<int>(random() % stems.size())] + QString::number(random() % 4);
        // The extra value, 8, means no dot at all, whereas the empty entry in the list leaves a
        // trailing dot, as in "a1.".
        const int e = static_cast<int>(random() % (extensions.size() + 1));
        files.push_back(named(e == extensions.size() ? stem : stem + '.' + extensions[e]));
        files.back().id = i;
    }
    FileModel::sortForDisplay(files);
    ASSERT_EQ(files.size(), 10'000u);
    // Writing i + 1 < size() rather than i < size() - 1 avoids unsigned wrap-around if the vector
    // were empty.
    for (size_t i = 0; i + 1 < files.size(); ++i) {
        ASSERT_LE(files[i].compareTo(files[i + 1]), 0)
            << files[i].fileName.toStdString() << " / " << files[i + 1].fileName.toStdString();
    }
    // Agreement beyond neighbours: no later name compares before an earlier one.
    for (size_t i = 0; i < files.size(); i += 97) {
        // Neighbours alone prove too little because 0 does not carry over: in b.pdf, a.PDF, a.pdf
        // each neighbouring pair ties, yet b.pdf against a.pdf gives 1. The steps of 97 and 89
        // sample roughly 6,000 pairs instead of about 50 million.
        for (size_t j = i + 1; j < files.size(); j += 89) {
            ASSERT_LE(files[i].compareTo(files[j]), 0)
                << files[i].fileName.toStdString() << " / " << files[j].fileName.toStdString();
        }
    }
    // Equal names keep no particular place, but ties go by the exact name.
    std::vector<FileModel> ties = {named("a.PDF"), named("A.pdf"), named("a.pdf")};
    // compareTo gives 0 for these names, so only the tie-break on the exact name orders them: "A"
    // is before "a", and then "P" before "p".
    FileModel::sortForDisplay(ties);
    EXPECT_EQ(ties[0].fileName, "A.pdf");
    EXPECT_EQ(ties[1].fileName, "a.PDF");
    EXPECT_EQ(ties[2].fileName, "a.pdf");
}

TEST(FileModelTest, FromDbCarriesEveryFieldAndRefusesAnUnknownStatus) {
    DB_File row;
    row.name = QStringLiteral("photo.jpg");
    row.fileSize = 9;
    row.contentType = QStringLiteral("image/jpeg");
    row.fileTimestamp = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000);
    row.isHistory = true;
    row.erpInstanceId = 7;
    row.id = 11;
    row.downloadStatus = 7;
    row.presignedDownloadUrl = QStringLiteral("https://bucket/photo");
    row.localPath = QStringLiteral("/tmp/photo.jpg");
    row.errorMessage = QStringLiteral("none");
    // 100 seconds after fileTimestamp, so a mix-up of the two times would show.
    row.downloadedOn = DateTime::fromMicrosecondsSinceEpoch(1'700'000'100'000'000);
    row.isDeleted = true;
    const FileModel file = FileModel::fromDB(row);
    // Filled by position, so the values must follow the declaration order of FileModel's fields.
    // The row's isDeleted has no counterpart here.
    const FileModel expected{11,
                             "photo.jpg",
                             7,
                             9,
                             true,
                             "image/jpeg",
                             row.fileTimestamp,
                             row.presignedDownloadUrl,
                             row.localPath,
                             FileDownloadStatus::downloaded,
                             row.errorMessage,
                             row.downloadedOn};
    EXPECT_EQ(file, expected);
    EXPECT_EQ(file.clone(), file);

    // The values just outside the range: -1 lies below the positions, and 9 follows
    // downloadfailed, which is 8.
    for (std::int64_t bad : {-1, 9}) {
        row.downloadStatus = bad;
        EXPECT_THROW(FileModel::fromDB(row), std::invalid_argument) << bad;
    }
}

TEST(FileModelTest, StatusesOrderByPositionAndPrintTheirNames) {
    EXPECT_LT(FileDownloadStatus::none, FileDownloadStatus::downloaded);
    EXPECT_GE(FileDownloadStatus::downloadfailed, FileDownloadStatus::downloaded);
    // Rows store the status as this number, as fromDB reads 7 as downloaded, so inserting or
    // reordering values would change the meaning of rows already stored.
    EXPECT_EQ(positionOf(FileDownloadStatus::downloaded), 7);
    EXPECT_EQ(positionOf(FileDownloadStatus::downloadfailed), 8);
    EXPECT_EQ(toString(FileDownloadStatus::downloadfailed), "FileDownloadStatus.downloadfailed");
    EXPECT_EQ(toString(FileDownloadStatus::none), "FileDownloadStatus.none");
    EXPECT_EQ(fileDownloadStatusAt(5), FileDownloadStatus::downloading);
    // The lookup reports an unknown position as nullopt; it is fromDB that turns such a value into
    // an exception.
    EXPECT_EQ(fileDownloadStatusAt(9), std::nullopt);
}

TEST(FileModelTest, TheDownloadRecordGivesLocalTimeWithMilliseconds) {
    // 89 milliseconds must come out as ".089"; without zero padding it would read as a different
    // fraction. Starting from local time keeps the expected text independent of the machine's time
    // zone.
    const DateTime local = DateTime::local(2026, 3, 4, 5, 6, 7, 89);
    const FileDownloadModel downloaded{5, QString(), local};
    EXPECT_EQ(downloaded.toRecord().toJson().dump(),
              R"({"Id":5,"DownloadedOn":"2026-03-04T05:06:07.089"})");
    // A UTC time is reported as the same instant in local time, without a zone.
    const FileDownloadRequest fromUtc{6, local.toUtc()};
    EXPECT_EQ(fromUtc.toJson().at("DownloadedOn"), "2026-03-04T05:06:07.089");
    // A missing time is written as an explicit null, and the file name does not reach the record.
    EXPECT_EQ(
        (FileDownloadModel{7, QStringLiteral("a.pdf"), std::nullopt}).toRecord().toJson().dump(),
        R"({"Id":7,"DownloadedOn":null})");
}

}  // namespace file_model_cases
}  // namespace tarnwell::testing
