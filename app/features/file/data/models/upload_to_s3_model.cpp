/*
 * Joins a local file with its upload target into one put, whose content is added later. The order
 * is fromModel, then setBody once, then body.
 */
#include "upload_to_s3_model.h"

#include <stdexcept>

namespace tarnwell {

UploadToS3Model UploadToS3Model::fromModel(const FileUploadModel& file,
                                           const UploadResponse& target) {
    // The target's errorMessage is not carried over, and the body remains unset.
    UploadToS3Model model;
    model.name_ = file.name;
    model.localPath_ = file.localPath;
    model.contentType_ = file.mimeType;
    model.region_ = target.region;
    model.bucketName_ = target.bucketName;
    model.key_ = target.filePath;
    model.credentials_ = {target.accessKeyId, target.secretAccessKey, target.sessionToken};
    return model;
}

void UploadToS3Model::setBody(std::optional<QByteArray> body) {
    // A separate flag is needed because an empty optional is itself a valid body to set. The check
    // precedes the move, so a refused second call leaves the first body intact.
    if (bodySet_) {
        throw std::logic_error("The body of an upload is set once only");
    }
    body_ = std::move(body);
    bodySet_ = true;
}

const std::optional<QByteArray>& UploadToS3Model::body() const {
    if (!bodySet_) {
        throw std::logic_error("The body of an upload is read before it was set");
    }
    return body_;
}

QString UploadToS3Model::safeName() const {
    return safeName(name_);
}

QString UploadToS3Model::safeName(const QString& name) {
    static const QString kReplaced = QStringLiteral("<>\"/:|?*");
    QString safe;
    safe.reserve(name.size());
    // "my plan/v1:2.pdf" becomes "myplan_v1_2.pdf". A name made only of spaces becomes empty.
    for (const QChar character : name) {
        const char16_t code = character.unicode();
        if (code == u' ' || code < 0x20 || code == 0x7F) {
            continue;
        }
        safe += kReplaced.contains(character) ? QChar(u'_') : character;
    }
    return safe;
}

}  // namespace tarnwell
