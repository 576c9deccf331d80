#pragma once

#include <QString>

namespace tarnwell {

// One file the server asked for after a job request.
struct FileUploadModel {
    QString name;          // the file's base name
    QString localPath;     // empty when the job's media have no file of that name
    QString mimeType;      // empty when none was found
    QString randomUrlKey;  // the server's key for this file

    bool operator==(const FileUploadModel&) const = default;
};

}  // namespace tarnwell
