#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/services/s3/aws_credentials.h"
#include "file_upload_model.h"
#include "upload_response.h"

namespace tarnwell {

// One put of a file into the target's bucket and key.
class UploadToS3Model {
public:
    static UploadToS3Model fromModel(const FileUploadModel& file, const UploadResponse& target);

    const QString& name() const { return name_; }
    const QString& localPath() const { return localPath_; }
    const QString& contentType() const { return contentType_; }
    const QString& region() const { return region_; }
    const QString& bucketName() const { return bucketName_; }
    const QString& key() const { return key_; }
    const AwsCredentials& credentials() const { return credentials_; }

    // Set exactly once: a second call throws std::logic_error.
    void setBody(std::optional<QByteArray> body);
    // Throws std::logic_error before setBody.
    const std::optional<QByteArray>& body() const;

    // The name made safe for a content disposition: each of < > " / : | ? * becomes "_";
    // spaces and control characters (C0 and DEL) go, so that a name cannot end a header line.
    QString safeName() const;
    static QString safeName(const QString& name);

private:
    UploadToS3Model() = default;

    QString name_;
    QString localPath_;
    QString contentType_;
    QString region_;
    QString bucketName_;
    QString key_;
    AwsCredentials credentials_;
    std::optional<QByteArray> body_;
    bool bodySet_ = false;
};

}  // namespace tarnwell
