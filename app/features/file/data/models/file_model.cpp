/*
 * Converts a stored file row into the model used by other features, and derives from it the panel
 * entries and the display order. The comparison and the sort share one extension rule but differ
 * in how they treat letter case, so a change to that rule affects both.
 */
#include "file_model.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

namespace {

const QString kPdfContentType = QStringLiteral("application/pdf");

// "scan.tar.gz" gives "gz", "README" gives "README" and "notes." gives an empty text.
QString extensionOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

// QString::compare promises only the sign of its result, so this narrows it to -1, 0 or 1.
int signOf(int comparison) {
    return (comparison > 0) - (comparison < 0);
}

}  // namespace

FileModel FileModel::fromDB(const DB_File& row) {
    // The stored number is checked before it becomes an enum value, so no model carries an
    // undefined status.
    const std::optional<FileDownloadStatus> status = fileDownloadStatusAt(row.downloadStatus);
    if (!status) {
        throw std::invalid_argument("The file " + std::to_string(row.id)
                                    + " has no download status at position "
                                    + std::to_string(row.downloadStatus));
    }
    return {row.id,        row.name,        row.erpInstanceId, row.fileSize,
            row.isHistory, row.contentType, row.fileTimestamp, row.presignedDownloadUrl,
            row.localPath, *status,         row.errorMessage,  row.downloadedOn};
}

int FileModel::compareTo(const FileModel& other) const {
    const QString extension = extensionOf(fileName);
    const QString otherExtension = extensionOf(other.fileName);
    if (extension == otherExtension) {
        return signOf(QString::compare(fileName.toLower(), other.fileName.toLower()));
    }
    return signOf(QString::compare(extension.toLower(), otherExtension.toLower()));
}

FileDataMap FileModel::toFileDataMap() const {
    return {
        {QStringLiteral("FileId"), QString::number(id)},
        {QStringLiteral("LeadingIcon"),
         contentType == kPdfContentType ? QStringLiteral("pdf") : QStringLiteral("default")},
        {QStringLiteral("FileName"), fileName},
        {QStringLiteral("FileSize"), QString::number(size)},
        {QStringLiteral("FileURL"), localPath.value_or(QString())},
    };
}

// Keys are computed once per file, not on every comparison. For b.pdf, a.pdf and A.PDF the
// extensions tie, the lower-case names put b.pdf last, and the exact names put A.PDF before a.pdf,
// as capitals have lower code units.
void FileModel::sortForDisplay(std::vector<FileModel>& files) {
    if (files.size() < 2) {
        return;
    }
    struct Key {
        QString extension;
        QString name;
        QString exact;
        bool operator<(const Key& other) const {
            return std::tie(extension, name, exact)
                   < std::tie(other.extension, other.name, other.exact);
        }
    };
    std::vector<std::pair<Key, FileModel>> keyed;
    keyed.reserve(files.size());
    for (FileModel& file : files) {
        // The key must be built before the file is moved from on the next line.
        Key key{extensionOf(file.fileName).toLower(), file.fileName.toLower(), file.fileName};
        keyed.emplace_back(std::move(key), std::move(file));
    }
    // Files with identical names keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    files.clear();
    for (auto& entry : keyed) {
        files.push_back(std::move(entry.second));
    }
}

}  // namespace tarnwell
