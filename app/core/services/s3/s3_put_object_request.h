#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwell {

// One PutObject: the body under a key of a bucket, with the two headers the object keeps.
struct S3PutObjectRequest {
    QString bucket;
    QString key;
    QByteArray body;
    QString contentDisposition;
    QString contentType;  // may be empty; then the object has none
};

}  // namespace tarnwell
