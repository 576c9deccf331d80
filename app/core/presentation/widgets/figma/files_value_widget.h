#pragma once

#include <QList>
#include <QString>

#include "core/utils/json.h"
#include "i_value_widget.h"

namespace tarnwell {

// The files of a job, one tappable row each: the attachment icon, the name in the link colour
// (its stem shortened when the width runs out, its extension never) and the size. A tap opens
// the file at its "FileURL" with the system's application for it; a file that is not on the
// device gets an alert naming the path, and so does one that no application could open.
class FilesValueWidget : public IValueWidget {
public:
    static inline const QString kNotDownloadedAlert =
        QStringLiteral("Please download the file. File local path: ");
    static inline const QString kNoViewerAlert =
        QStringLiteral("No application was found to open the file ");

    struct FileNameParts {
        QString stem;
        // The last "." and what follows it; empty for a name without a ".".
        QString extension;

        bool operator==(const FileNameParts&) const = default;
    };

    // The entries are maps with "FileName", "FileSize" and "FileURL".
    explicit FilesValueWidget(QList<Json> files, QString description = {})
        : IValueWidget(std::move(description)), files_(std::move(files)) {}

    const QList<Json>& files() const { return files_; }

    // The name's style in the link colour.
    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;

    // A name split at its last "."; a name without one is all stem.
    static FileNameParts splitFileName(const QString& fileName);
    // Decimal units with two decimals: "0.51 KB" below a million bytes, "1.00 MB" from there;
    // an empty text, or one that is not a number, reads "0 KB".
    static QString fileSizeText(const QString& sizeText);
    // Opens the file with its application; when the system finds no file there, and the view is
    // still shown, alerts with the path.
    static void handleFileTap(QWidget* view, const QString& path);

private:
    QWidget* buildFileItem(const QWidget* context, const Json& file) const;

    QList<Json> files_;
};

}  // namespace tarnwell
