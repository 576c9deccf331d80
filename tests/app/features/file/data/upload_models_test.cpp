// The records of a media upload: the content disposition's safe name, the body set once, and
// the JSON the server exchanges with the device.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/utils/json_reader.h"
#include "features/file/data/models/complete_upload_file_request.h"
#include "features/file/data/models/complete_upload_file_response.h"
#include "features/file/data/models/file_upload.h"
#include "features/file/data/models/upload_to_s3_model.h"

namespace tarnwell {
namespace {

TEST(UploadToS3ModelTest, TheSafeNameCannotBreakTheContentDisposition) {
    struct Case {
        QString name;
        QString safe;
    };
    // Characters such as / : ? < > | * and the double quote each become one underscore, while
    // spaces, tabs and control characters are dropped. In the line-break case CR and LF vanish,
    // the colon becomes "_" and the space goes, leaving evil.jpgX-Injected_1; a line break left in
    // would end the header line early.
    const Case cases[] = {
        {QStringLiteral("a/b:c?.jpg"), QStringLiteral("a_b_c_.jpg")},
        {QStringLiteral("my photo.jpg"), QStringLiteral("myphoto.jpg")},
        {QStringLiteral("<x>\"y\"|z*.png"), QStringLiteral("_x__y__z_.png")},
        {QStringLiteral("back\\slash;caf\u00e9.jpg"), QStringLiteral("back\\slash;caf\u00e9.jpg")},
        {QStringLiteral("evil.jpg\r\nX-Injected: 1"), QStringLiteral("evil.jpgX-Injected_1")},
        {QStringLiteral("tab\there\x01\x1f\x7f.jpg"), QStringLiteral("tabhere.jpg")},
        {QString(), QString()},
    };
    for (const Case& item : cases) {
        // QString treats null and empty as equal, so the last case accepts either form.
        EXPECT_EQ(UploadToS3Model::safeName(item.name), item.safe) << item.name.toStdString();
    }
}

TEST(UploadToS3ModelTest, TheBodyIsSetExactlyOnceAndReadOnlyAfterwards) {
    const FileUploadModel file{QStringLiteral("a.jpg"), QStringLiteral("/m/a.jpg"),
                               QStringLiteral("image/jpeg"), QStringLiteral("k1")};
    UploadResponse target;
    target.region = QStringLiteral("eu-west-2");
    target.bucketName = QStringLiteral("media");
    target.filePath = QStringLiteral("HVDC/jobs/1/k1");
    target.accessKeyId = QStringLiteral("AK");
    target.secretAccessKey = QStringLiteral("SK");
    target.sessionToken = QStringLiteral("ST");
    // Joins the two sources: the content type comes from the local file, the object key and the
    // credentials from the server's reply.
    UploadToS3Model model = UploadToS3Model::fromModel(file, target);
    // The object key is the server's whole path, HVDC/jobs/1/k1, not the bare "k1" held by the
    // file.
    EXPECT_EQ(model.key(), target.filePath);
    EXPECT_EQ(model.contentType(), QStringLiteral("image/jpeg"));
    EXPECT_EQ(model.credentials().sessionToken, QStringLiteral("ST"));
    // Reading before setBody is an error and not an empty optional, so a forgotten body cannot
    // pass for an absent one. The cast discards the result on purpose.
    EXPECT_THROW(static_cast<void>(model.body()), std::logic_error);
    model.setBody(QByteArray("bytes"));
    EXPECT_EQ(model.body(), std::optional<QByteArray>("bytes"));
    // The refused second call must also leave the first bytes in place, which the next line
    // checks.
    EXPECT_THROW(model.setBody(QByteArray("again")), std::logic_error);
    EXPECT_EQ(model.body(), std::optional<QByteArray>("bytes"));
}

TEST(UploadJsonTest, AConfirmationHasItsNineKeysInOrderWithNullsForWhatIsAbsent) {
    // Only the key and the two reasons are set; the flags default to false and are written as
    // false, while unset optional values become null.
    CompleteUploadFileRequest failed;
    failed.fileKey = QStringLiteral("k2");
    failed.notCompletedReason = QStringLiteral("Upload to S3 of b.png failed");
    failed.batchFailedReason = QStringLiteral("Error uploading to S3 causes batch to fail");
    // Comparing the whole text checks key order, nulls and flags together.
    EXPECT_EQ(failed.toJson().dump(),
              R"({"FileKey":"k2","Annotations":null,"ETag":null,"Completed":false,)"
              R"("NotCompletedReason":"Upload to S3 of b.png failed",)"
              R"("BatchFailedReason":"Error uploading to S3 causes batch to fail",)"
              R"("NextFilePath":null,"IsThumbnail":false,"CompletedOn":null})");

    CompleteUploadFileRequest completed;
    completed.fileKey = QStringLiteral("k1");
    completed.eTag = QStringLiteral("abc");
    completed.completed = true;
    completed.nextFilePath = QStringLiteral("k2");
    // 65 milliseconds are padded to ".065", and the local time is written with no zone or offset.
    completed.completedOn = QDateTime(QDate(2026, 12, 16), QTime(9, 8, 7, 65), Qt::LocalTime);
    const Json json = completed.toJson();
    EXPECT_EQ(json["ETag"], "abc");
    EXPECT_EQ(json["NextFilePath"], "k2");
    EXPECT_EQ(json["CompletedOn"], "2026-12-16T09:08:07.065");
}

TEST(UploadJsonTest, AFileEntryHasTheJobRequestsKeys) {
    // The null description is written as "", unlike the optional MIME type below, which becomes
    // null when it is absent.
    const FileUpload photo{
        QStringLiteral("p.jpg"),     QStringLiteral("photos"), QString(), 20, false,
        QStringLiteral("image/jpeg")};
    const FileUpload unknown{
        QStringLiteral("x.qqz"), QStringLiteral("f"), QString(), 0, false, std::nullopt};
    EXPECT_EQ(photo.toJson().dump(),
              R"({"Name":"p.jpg","SymbolName":"photos","Description":"","FileSize":20,)"
              R"("RequiresUpload":false,"MimeType":"image/jpeg"})");
    EXPECT_TRUE(unknown.toJson()["MimeType"].is_null());
}

// Builds a new object on each call, so a key erased or altered by one check does not affect the
// next. It leaves out errorMessage, which is optional.
Json sampleTarget() {
    return Json{{"region", "eu-west-2"}, {"bucketName", "media"},   {"filePath", "HVDC/jobs/1/k"},
                {"accessKeyId", "AK"},   {"secretAccessKey", "SK"}, {"sessionToken", "ST"}};
}

TEST(UploadJsonTest, TheReadersNeedEveryRequiredKeyOfItsType) {
    const UploadResponse target = UploadResponse::fromJson(sampleTarget());
    EXPECT_EQ(target.filePath, QStringLiteral("HVDC/jobs/1/k"));
    EXPECT_FALSE(target.errorMessage);
    Json withError = sampleTarget();
    withError["errorMessage"] = "Bucket is full";
    EXPECT_EQ(UploadResponse::fromJson(withError).errorMessage, QStringLiteral("Bucket is full"));
    // Each key is tested on its own, with the other five intact, so a reader that skipped one
    // check would be caught for that key.
    for (const char* key :
         {"region", "bucketName", "filePath", "accessKeyId", "secretAccessKey", "sessionToken"}) {
        Json missing = sampleTarget();
        missing.erase(key);
        EXPECT_THROW(UploadResponse::fromJson(missing), std::exception) << key;
        Json mistyped = sampleTarget();
        // A number in place of text must be refused, not converted to "7".
        mistyped[key] = 7;
        EXPECT_THROW(UploadResponse::fromJson(mistyped), std::exception) << key;
    }

    // The target is nested under "data", so reading the reply also exercises the target's reader.
    const Json reply{
        {"version", "1"}, {"statusCode", 200}, {"message", "Success"}, {"data", sampleTarget()}};
    const CompleteUploadFileResponse read = CompleteUploadFileResponse::fromJson(reply);
    EXPECT_EQ(read.statusCode, 200);
    EXPECT_EQ(read.data.accessKeyId, QStringLiteral("AK"));
    for (const char* key : {"version", "statusCode", "message", "data"}) {
        Json missing = reply;
        missing.erase(key);
        EXPECT_THROW(CompleteUploadFileResponse::fromJson(missing), std::exception) << key;
    }
    // The key is present but null here, which differs from the erased key above and must be
    // refused too.
    Json nullData = reply;
    nullData["data"] = nullptr;
    EXPECT_THROW(CompleteUploadFileResponse::fromJson(nullData), std::exception);
}

}  // namespace
}  // namespace tarnwell
