// Media files put into the local server's object store with Signature Version 4 and confirmed
// file by file over "upload-file", as a job upload does.
#include <QDir>
#include <QFile>

#include "attachment_download_fixture.h"
#include "core/error/api_exception.h"
#include "core/error/de_serialization_exception.h"
#include "core/error/file_system_exception.h"
#include "core/services/s3/s3_client_factory.h"
#include "core/services/s3/s3_exception.h"
#include "features/file/services/capture_file_upload_manager.h"
#include "features/file/services/file_upload_manager.h"

namespace tarnwell::testing {

namespace media_upload_cases {

using OrderedJson = nlohmann::ordered_json;

// Serves both as the first path segment of a put, as in
// "/harrowgate-field-media/HVDC-PROD/jobs/0/...", and as the bucket named in the admin calls, so
// log filters and faults build their paths from it.
const std::string kBucket = "harrowgate-field-media";
// Matched as a prefix when the request log is filtered and as a whole path when a fault is set.
// Its "HVDC-PROD" is the instance code that openBatch and keyOf also spell out, so the three
// change together.
const std::string kUploadFilePath = "/api/HVDC-PROD/upload-file";

// The three files of a job's forms: name, bytes, type.
struct MediaSample {
    QString name;
    QByteArray bytes;
    QString mimeType;
};

// The explicit lengths count bytes, escapes included: three bytes of "\xFF\xD8\xFF" and ten of "
// photo one" make 13. Changing the text means changing the count. The space in "site notes.txt" is
// there for the Content-Disposition check, and the order is the order of upload.
const std::vector<MediaSample> kSamples = {
    {QStringLiteral("photo_1.jpg"), QByteArray("\xFF\xD8\xFF photo one", 13), "image/jpeg"},
    {QStringLiteral("sketch.png"), QByteArray("\x89PNG sketch", 11), "image/png"},
    {QStringLiteral("site notes.txt"), QByteArray("Kerb cracked at the gate.\n"), "text/plain"},
};

// Runs the real upload chain against the local server. openBatch supplies a model with the first
// target, upload sends it through a freshly built FileService, and the static readers turn the
// server's request log and object store into values to compare. The log holds whatever came since
// the last clearRequests, so a test clears it just before the step it wants to judge.
class MediaUploadTest : public AttachmentDownloadTest {
protected:
    // The base goes first because the server, tokens and data access used below come from it. A
    // fatal failure here keeps the test body from running without a folder.
    void SetUp() override {
        AttachmentDownloadTest::SetUp();
        ASSERT_TRUE(media_.isValid());
    }

    // The store's puts held to these limits.
    std::shared_ptr<FileService> uploadService(
        network::RequestTimeouts putLimits = network::RequestTimeouts::fromBuildSettings()) {
        // Two bases on one server: API calls go under "/api/", while the S3 client gets the bare
        // address and puts the bucket right after it.
        auto restApi =
            std::make_shared<RestApi<int>>(tokens_, server->baseUrl() + QStringLiteral("/api/"));
        auto uploads = std::make_shared<FileUploadManager>(
            std::make_shared<S3ClientFactory>(QUrl(server->baseUrl()), putLimits));
        // The two null collaborators are ones the upload path in these tests does not need. A test
        // that reaches another part of FileService through this helper has to supply them.
        return std::make_shared<FileService>(
            fileDataAccess_, nullptr, std::make_shared<FileApiService>(std::move(restApi)), nullptr,
            std::make_shared<CaptureFileUploadManager>(fileDataAccess_, uploads));
    }

    // Opens a batch on the server for the samples, writes them to disk, and builds the model the
    // job upload would: the server's names and keys, each with its local file.
    UploadFilesModel openBatch(const std::vector<MediaSample>& samples = kSamples) {
        // Names are sent in sample order, and the loop below pairs samples[i] with the reply's
        // files[i], so each local file's bytes belong to the key at the same index.
        OrderedJson names = OrderedJson::array();
        for (const MediaSample& sample : samples) {
            names.push_back(sample.name.toStdString());
        }
        const OrderedJson opened =
            server->admin("POST", "/admin/upload-batches",
                          {{"erpInstanceCode", "HVDC-PROD"}, {"names", names}}, 200);
        UploadFilesModel model;
        model.uploadResponse = UploadResponse::fromJson(opened["data"]["uploadResponse"]);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const OrderedJson& file = opened["data"]["files"][i];
            // Local files are called m0, m1 and so on, which keeps sample names with line breaks
            // or slashes out of local paths. A second batch in the same test writes the same paths
            // again, and so restores a file that an earlier case deleted.
            const QString path = media_.filePath(QStringLiteral("m%1").arg(i));
            // Declared inside the loop so that its destructor flushes and closes the file before
            // the upload opens it.
            QFile local(path);
            EXPECT_TRUE(local.open(QIODevice::WriteOnly));
            local.write(samples[i].bytes);
            // The name comes from the server's reply and not from the sample, because the upload
            // has to work with what the server sends back.
            model.files.push_back({QString::fromStdString(file["name"]), path, samples[i].mimeType,
                                   QString::fromStdString(file["randomUrlKey"])});
        }
        return model;
    }
    // Takes the model by value, so the caller's copy still holds the first target and keys for the
    // checks afterwards. The temporary service lives until finish returns, as both are in one full
    // expression. Exceptions from the upload come out of this call.
    bool upload(UploadFilesModel model) { return finish(uploadService()->uploadFilesAsync(model)); }

    // Copies the logged requests whose path begins with the prefix, in log order. An entry without
    // a path counts as an empty one and is skipped.
    static std::vector<OrderedJson> requestsTo(const std::string& prefix) {
        std::vector<OrderedJson> found;
        for (const auto& request : server->requests()) {
            if (request.value("path", std::string()).starts_with(prefix)) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Each confirmation sent, as "Completed|ETag or -|NotCompletedReason or -|NextFilePath or -"
    // with the keys named by their file's index in the batch.
    static std::vector<std::string> confirmationsSent(const UploadFilesModel& model) {
        const auto keyName = [&model](const OrderedJson& value) -> std::string {
            if (value.is_null()) {
                return "-";
            }
            for (std::size_t i = 0; i < model.files.size(); ++i) {
                if (model.files[i].randomUrlKey.toStdString() == value.get<std::string>()) {
                    return "#" + std::to_string(i);
                }
            }
            // A key that belongs to no file of the batch is shown as sent, so a mismatch prints
            // the stray key instead of hiding it.
            return value.get<std::string>();
        };
        std::vector<std::string> lines;
        for (const OrderedJson& request : requestsTo(kUploadFilePath)) {
            // The log keeps the body as text, hence this second parse.
            const OrderedJson body = OrderedJson::parse(request["body"].get<std::string>());
            const std::string reason = body["NotCompletedReason"].is_null()
                                           ? "-"
                                           : body["NotCompletedReason"].get<std::string>();
            lines.push_back(keyName(body["FileKey"]) + "|"
                            + (body["Completed"].get<bool>() ? "done" : "failed") + "|"
                            + (body["ETag"].is_null() ? "-" : "tag") + "|" + reason + "|"
                            + keyName(body["NextFilePath"]));
        }
        return lines;
    }
    static OrderedJson storedObject(const QString& key) {
        return server->admin("GET", "/admin/objects/" + kBucket + "/" + key.toStdString(), nullptr,
                             200);
    }
    // The object key is the instance and job prefix followed by the file's random key.
    // Confirmations carry the random key alone, which is why confirmationsSent compares against
    // that.
    static QString keyOf(const UploadFilesModel& model, std::size_t index) {
        return QStringLiteral("HVDC-PROD/jobs/0/") + model.files[index].randomUrlKey;
    }

    // gtest builds a new fixture for each test, so each has its own folder, removed with its
    // contents on destruction.
    QTemporaryDir media_;
};

// Follows one batch from three sides: the objects in the store, the confirmations in the log, and
// the batch as the server recorded it.
TEST_F(MediaUploadTest, ThreeFilesArePutWithTheirHeadersAndConfirmedInOrder) {
    server->clearRequests();
    const UploadFilesModel model = openBatch();
    // Credentials of the first put only. Later puts use the targets that come back with the
    // confirmations.
    const UploadResponse firstTarget = model.uploadResponse;
    ASSERT_TRUE(upload(model));

    for (std::size_t i = 0; i < kSamples.size(); ++i) {
        const OrderedJson object = storedObject(keyOf(model, i));
        EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(object["bodyBase64"])),
                  kSamples[i].bytes);
        EXPECT_EQ(object["contentType"], kSamples[i].mimeType.toStdString());
    }
    // The header carries the cleaned name: "site notes.txt" loses its space.
    EXPECT_EQ(storedObject(keyOf(model, 2))["contentDisposition"],
              "attachment; filename=sitenotes.txt");

    EXPECT_EQ(
        confirmationsSent(model),
        (std::vector<std::string>{"#0|done|tag|-|#1", "#1|done|tag|-|#2", "#2|done|tag|-|-"}));
    // Takes the last batch listed as the one opened above.
    const OrderedJson batch = server->admin("GET", "/admin/upload-batches", nullptr, 200).back();
    EXPECT_FALSE(batch["open"]);
    for (const OrderedJson& file : batch["files"]) {
        EXPECT_TRUE(file["completed"]) << file.dump();
        // Closes the gap left by "tag" in the confirmation lines: the ETag recorded with the file
        // has to equal the one the store gave the object.
        EXPECT_EQ(file["etag"], storedObject(QString::fromStdString(file["targetKey"]))["etag"]);
    }

    // The secrets went only into signatures: no confirmation, reply-less log line or report
    // carries them.
    const std::vector<OrderedJson> puts = requestsTo("/" + kBucket + "/");
    ASSERT_EQ(puts.size(), 3u);
    // Temporary credentials need their session token sent along with the put, so it is expected in
    // this header and, by the loop below, absent from the confirmation bodies.
    EXPECT_EQ(puts[0]["headers"]["x-amz-security-token"], firstTarget.sessionToken.toStdString());
    for (const OrderedJson& request : requestsTo(kUploadFilePath)) {
        const std::string body = request["body"];
        EXPECT_EQ(body.find(firstTarget.secretAccessKey.toStdString()), std::string::npos);
        EXPECT_EQ(body.find(firstTarget.sessionToken.toStdString()), std::string::npos);
        EXPECT_EQ(body.find(firstTarget.accessKeyId.toStdString()), std::string::npos);
    }
    EXPECT_TRUE(crashReporter_.reports.empty());
}

// How each failure shows in what the server was told, and in the result.
TEST_F(MediaUploadTest, FailuresAreReportedFileByFileAndMakeTheResultFalse) {
    // Target data for the refused envelope below. A lambda captures it by reference, which holds
    // because the cases run inside this function.
    const OrderedJson emptyTarget = {{"region", ""},          {"bucketName", ""},
                                     {"filePath", ""},        {"accessKeyId", ""},
                                     {"secretAccessKey", ""}, {"sessionToken", ""}};
    // arrange alters the model or the server after the batch is opened. confirmations lists the
    // expected lines in sending order, and objectsStored counts what the upload adds to the store.
    struct Case {
        const char* name;
        std::function<void(UploadFilesModel&)> arrange;
        std::vector<std::string> confirmations;
        int objectsStored;
    };
    // An unusable first target ends the upload before any put or confirmation, hence the empty
    // lists. A file that fails later is confirmed as failed with no next key, as in
    // "#1|failed|...|-", and the chain still goes on to file 2.
    const std::vector<Case> cases = {
        {"a first target with an error",
         [](UploadFilesModel& model) { model.uploadResponse.errorMessage = "Bucket is full"; },
         {},
         0},
        {"a first target without credentials",
         [](UploadFilesModel& model) { model.uploadResponse.secretAccessKey.clear(); },
         {},
         0},
        {"the second put refused by the store",
         [](UploadFilesModel&) {
             // Skipping one put lets photo_1.jpg through, and a single use leaves the text file's
             // put alone, so only sketch.png meets the 500. The code and message of the XML body
             // must both turn up in the reason.
             server->addFault({{"method", "PUT"},
                               {"path", "/" + kBucket + "/*"},
                               {"skip", 1},
                               {"times", 1},
                               {"status", 500},
                               {"contentType", "application/xml"},
                               {"body",
                                "<Error><Code>InternalError</Code><Message>We "
                                "encountered an internal error.</Message></Error>"}});
         },
         {"#0|done|tag|-|#1",
          "#1|failed|-|Upload to S3 of sketch.png failed with HTTP status 500: InternalError: We "
          "encountered an internal error.|-",
          "#2|done|tag|-|-"},
         2},
        {"the second put's connection dropped",
         [](UploadFilesModel&) {
             // Only the start of the reason is fixed here, since the rest is the network layer's
             // wording. The "*" also leaves the next key after it uncompared.
             server->addFault({{"method", "PUT"},
                               {"path", "/" + kBucket + "/*"},
                               {"skip", 1},
                               {"times", 1},
                               {"drop", true}});
         },
         {"#0|done|tag|-|#1", "#1|failed|-|Upload to S3 of sketch.png failed: *",
          "#2|done|tag|-|-"},
         2},
        {"the second put's connection closed before the answer",
         [](UploadFilesModel&) {
             // The fault strikes once, so a put quietly sent again would succeed, giving a "done"
             // line and a third object. The failed line and the count of 2 show there was no
             // repeat.
             server->addFault({{"method", "PUT"},
                               {"path", "/" + kBucket + "/*"},
                               {"skip", 1},
                               {"times", 1},
                               {"dropBeforeAnswer", true}});
         },
         {"#0|done|tag|-|#1",
          "#1|failed|-|Upload to S3 of sketch.png failed: The connection closed before the "
          "answer came; the request was not sent again|-",
          "#2|done|tag|-|-"},
         2},
        {"the first put with expired credentials",
         [](UploadFilesModel& model) {
             // Expires the first target's credentials alone. Files 1 and 2 get through because
             // their targets bring credentials of their own.
             const std::string accessKeyId = model.uploadResponse.accessKeyId.toStdString();
             server->admin("POST", "/admin/objects/credentials/expire",
                           {{"accessKeyId", accessKeyId}});
         },
         {"#0|failed|-|Upload to S3 of photo_1.jpg failed with HTTP status 403: *",
          "#1|done|tag|-|#2", "#2|done|tag|-|-"},
         2},
        {"the last confirmation refused in its envelope",
         [&emptyTarget](UploadFilesModel&) {
             // Hits the third confirmation. All three objects are stored and all three lines read
             // "done", yet the result must be false: the HTTP status is 200 and the refusal sits
             // only in the envelope's statusCode.
             server->addFault({{"method", "PUT"},
                               {"path", kUploadFilePath},
                               {"skip", 2},
                               {"times", 1},
                               {"status", 200},
                               {"body",
                                {{"version", "1"},
                                 {"statusCode", 409},
                                 {"message", "The batch was closed"},
                                 {"data", emptyTarget}}}});
         },
         {"#0|done|tag|-|#1", "#1|done|tag|-|#2", "#2|done|tag|-|-"},
         3},
        {"a wanted file with no local copy",
         [](UploadFilesModel& model) { model.files[1].localPath.clear(); },
         {"#0|done|tag|-|#1", "#1|failed|-|File not found on the device: sketch.png|-",
          "#2|done|tag|-|-"},
         2},
        {"a name from the server that climbs out of its folder",
         [](UploadFilesModel& model) { model.files[1].name = QStringLiteral("../sketch.png"); },
         {"#0|done|tag|-|#1",
          "#1|failed|-|Upload to S3 of ../sketch.png refused: the file name has an empty, \".\" "
          "or \"..\" segment or begins with \"/\"|-",
          "#2|done|tag|-|-"},
         2},
        {"a first target whose key climbs into another bucket",
         [](UploadFilesModel& model) {
             // Folded as an address, "/harrowgate-field-media/../../harrowgate-attachments/..."
             // becomes "/harrowgate-attachments/...", which is another bucket. The key must be
             // refused before a request is made, and the files after it still go up.
             model.uploadResponse.filePath =
                 QStringLiteral("../../harrowgate-attachments/HVDC-PROD/files/1001/site-plan.pdf");
         },
         {"#0|failed|-|Upload to S3 of photo_1.jpg refused: the object key "
          "\"../../harrowgate-attachments/HVDC-PROD/files/1001/site-plan.pdf\" has an empty, "
          "\".\" or \"..\" segment or begins with \"/\"|-",
          "#1|done|tag|-|#2", "#2|done|tag|-|-"},
         2},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // Order matters: faults and objects of the last case go first, then the batch is opened,
        // then arrange changes it. Clearing the log last leaves only this case's upload for the
        // checks below.
        server->clearFaults();
        server->admin("POST", "/admin/objects/reset");
        UploadFilesModel model = openBatch();
        item.arrange(model);
        server->clearRequests();
        EXPECT_FALSE(upload(model));
        // An expected line ending in "*" names only how the line begins.
        std::vector<std::string> sent = confirmationsSent(model);
        // A matching sent line is replaced by its pattern, so the plain comparison after the loop
        // can cover the whole list. The loop stops at the shorter list, and a missing or extra
        // line still fails that comparison.
        for (std::size_t i = 0; i < sent.size() && i < item.confirmations.size(); ++i) {
            const std::string& expected = item.confirmations[i];
            if (expected.ends_with('*')
                && sent[i].starts_with(expected.substr(0, expected.size() - 1))) {
                sent[i] = expected;
            }
        }
        EXPECT_EQ(sent, item.confirmations);
        // Three objects are taken to be in the store after a reset, so 5 listed objects match an
        // objectsStored of 2. Seeding the server differently means changing this number.
        EXPECT_EQ(server->admin("GET", "/admin/objects", nullptr, 200).size() - 3,
                  static_cast<std::size_t>(item.objectsStored));
        // Whatever the case, nothing was sent outside the chain's own keys.
        for (const OrderedJson& request : server->requests()) {
            // The admin request for the object list came after the log was cleared, so this check
            // relies on the log leaving admin calls out.
            const std::string path = request["path"];
            EXPECT_TRUE(path == kUploadFilePath
                        || path.starts_with("/" + kBucket + "/HVDC-PROD/jobs/0/"))
                << path;
        }
        for (const OrderedJson& request : requestsTo(kUploadFilePath)) {
            const OrderedJson body = OrderedJson::parse(request["body"].get<std::string>());
            if (!body["Completed"].get<bool>()) {
                EXPECT_EQ(body["BatchFailedReason"], "Error uploading to S3 causes batch to fail");
            }
        }
        const UploadResponse& first = model.uploadResponse;
        for (const auto& report : crashReporter_.reports) {
            for (const QString& secret : {first.accessKeyId, first.sessionToken}) {
                // The empty test is needed because contains is true for an empty string, which
                // would fail a case whose target lacks that value.
                EXPECT_FALSE(!secret.isEmpty() && report.error.contains(secret))
                    << report.error.toStdString();
            }
        }
    }
}

// A put the store stops answering fails its file once nothing has moved for the limit, and the
// server is told so.
TEST_F(MediaUploadTest, AStalledPutFailsItsFileOnceNothingHasMovedForTheLimit) {
    // One sample only, so the single expected line has no next key.
    const UploadFilesModel model = openBatch({kSamples[0]});
    server->addFault(
        {{"method", "PUT"}, {"path", "/" + kBucket + "/*"}, {"delayMs", 60000}, {"times", 1}});
    server->clearRequests();
    // Three times have to stay in this order: the 500 ms limit, the 30000 that finish waits, and
    // the 60000 ms stall. The limit also appears in the expected reason, "for 500 ms".
    const network::RequestTimeouts limits{std::chrono::milliseconds(500),
                                          std::chrono::milliseconds(500)};
    // Well short of the stall: a put no limit ended fails the test.
    EXPECT_FALSE(finish(uploadService(limits)->uploadFilesAsync(model), 30000));
    EXPECT_EQ(confirmationsSent(model),
              (std::vector<std::string>{"#0|failed|-|Upload to S3 of photo_1.jpg failed: Nothing "
                                        "was sent or received for 500 ms|-"}));
}

// The store's client sends a key segment by segment as it was given, and refuses one that an
// address could fold into another place before anything leaves the device.
TEST_F(MediaUploadTest, TheClientPutsAKeyAsGivenAndRefusesOneThatCouldLeaveItsPlace) {
    // Credentials are issued for the real bucket and the given key even when another bucket is
    // passed to the put, so a refusal comes from the client's own check and not from a lack of
    // credentials.
    const auto putWith = [](const QString& bucket, const QString& key) {
        const OrderedJson issued =
            server->admin("POST", "/admin/objects/credentials",
                          {{"bucket", kBucket}, {"key", key.toStdString()}}, 201);
        const AwsCredentials credentials{QString::fromStdString(issued["accessKeyId"]),
                                         QString::fromStdString(issued["secretAccessKey"]),
                                         QString::fromStdString(issued["sessionToken"])};
        S3ClientFactory factory(QUrl(server->baseUrl()));
        S3PutObjectRequest request{bucket, key, QByteArray("bytes"),
                                   QStringLiteral("attachment; filename=x"),
                                   QStringLiteral("text/plain")};
        return finish(factory.create(QStringLiteral("eu-west-2"), credentials)
                          ->putObject(std::move(request)));
    };
    const QString bucket = QString::fromStdString(kBucket);
    // Holds characters that an encoder could miss or treat twice. "%41" must travel as "%2541",
    // since sent as it stands it would decode to "A"; the space becomes "%20" and not "+", "é"
    // becomes its two UTF-8 bytes, and "~" stays as it is. Slashes remain separators.
    const QString odd = QStringLiteral("HVDC-PROD/jobs/0/a b+c%41=é (1)&~.jpg");
    server->clearRequests();
    EXPECT_TRUE(putWith(bucket, odd).has_value());
    const std::vector<OrderedJson> puts = requestsTo("/" + kBucket + "/");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["target"],
              "/" + kBucket + "/HVDC-PROD/jobs/0/a%20b%2Bc%2541%3D%C3%A9%20%281%29%26~.jpg");
    // The other half of the round trip: the server decodes the target back to the very key given.
    // The size of 5 is the length of "bytes", and any_of allows for other objects in the store.
    const OrderedJson stored = server->admin("GET", "/admin/objects", nullptr, 200);
    EXPECT_TRUE(std::ranges::any_of(stored, [&odd](const OrderedJson& object) {
        return object["key"] == odd.toStdString() && object["size"] == 5;
    })) << stored.dump();

    // Covers a leading slash, an empty segment, "." and "..", a trailing slash (which leaves an
    // empty last segment) and a lone "..". "HVDC-PROD/jobs/0/../../a.jpg" would fold to
    // "HVDC-PROD/a.jpg", still in the bucket but another object. The bucket is held to one plain
    // segment too, as the last two rows show.
    const struct {
        QString bucket;
        QString key;
    } refused[] = {
        {bucket, QStringLiteral("/HVDC-PROD/jobs/0/a.jpg")},
        {bucket, QStringLiteral("HVDC-PROD//jobs/0/a.jpg")},
        {bucket, QStringLiteral("HVDC-PROD/./jobs/0/a.jpg")},
        {bucket, QStringLiteral("HVDC-PROD/jobs/0/../../a.jpg")},
        {bucket, QStringLiteral("HVDC-PROD/jobs/0/")},
        {bucket, QStringLiteral("..")},
        {QStringLiteral(".."), QStringLiteral("harrowgate-attachments/a.jpg")},
        {QStringLiteral("evil.example/x"), QStringLiteral("a.jpg")},
    };
    for (const auto& item : refused) {
        SCOPED_TRACE((item.bucket + QLatin1Char(' ') + item.key).toStdString());
        server->clearRequests();
        try {
            putWith(item.bucket, item.key);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const S3Exception& error) {
            // The message begins with "refused: " here; the upload puts "Upload to S3 of" and the
            // file's name in front of it, as the failure cases above show.
            EXPECT_TRUE(error.message().startsWith(QLatin1String("refused: ")))
                << error.message().toStdString();
        }
        // An exception alone would not prove that it came before sending; the empty log does.
        EXPECT_TRUE(server->requests().empty());
    }
}

// What the job upload must hear of: a file it listed that is gone, and a confirmation call
// that fails.
TEST_F(MediaUploadTest, AnUnreadableFileOrAFailedConfirmationCallIsThrown) {
    // A null fault means none is set. expected judges the exception caught, so each case can be as
    // strict as its failure allows.
    struct Case {
        const char* name;
        OrderedJson fault;
        bool deleteSecondFile;
        std::function<bool(const std::exception&)> expected;
    };
    // Here the second file's path is set but the file is gone, which throws; an empty path, in the
    // failure cases above, is only reported for its file.
    const std::vector<Case> cases = {
        {"a file deleted since the job request", nullptr, true,
         [](const std::exception& error) {
             return dynamic_cast<const FileSystemException*>(&error) != nullptr;
         }},
        {"upload-file answering 400",
         {{"path", kUploadFilePath}, {"status", 400}},
         false,
         [](const std::exception& error) {
             const auto* api = dynamic_cast<const ApiException*>(&error);
             // A 400 is pinned down to its type and message.
             return api != nullptr && api->message() == QStringLiteral("Data error");
         }},
        {"upload-file answering 503",
         {{"path", kUploadFilePath}, {"status", 503}},
         false,
         [](const std::exception& error) {
             // Asks only for some exception of the Exception family. The lambda returns the
             // pointer itself, and std::function turns it into a bool, so null means no match.
             return dynamic_cast<const Exception*>(&error);
         }},
        {"a reply without its target",
         {{"path", kUploadFilePath},
          {"status", 200},
          {"body", {{"version", "1"}, {"statusCode", 200}, {"message", "Success"}}}},
         false,
         [](const std::exception& error) {
             // The envelope reports success but has no data, so there is no target to read, and
             // that must not pass for a finished upload.
             return dynamic_cast<const DeSerializationException*>(&error) != nullptr;
         }},
        {"a body that is not JSON",
         {{"path", kUploadFilePath}, {"malformed", true}},
         false,
         [](const std::exception& error) {
             return dynamic_cast<const Exception*>(&error);
         }},
        {"a dropped connection",
         {{"path", kUploadFilePath}, {"drop", true}},
         false,
         [](const std::exception& error) {
             return dynamic_cast<const Exception*>(&error);
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // These faults carry no "times", so the previous one is removed before the next case
        // begins.
        server->clearFaults();
        UploadFilesModel model = openBatch();
        if (item.deleteSecondFile) {
            ASSERT_TRUE(QFile::remove(model.files[1].localPath));
        }
        if (!item.fault.is_null()) {
            server->addFault(item.fault);
        }
        try {
            upload(model);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const std::exception& error) {
            EXPECT_TRUE(item.expected(error)) << error.what();
        }
    }
}

// Names from the server go into a header: they reach the store only as the safe name, and add
// no header of their own.
TEST_F(MediaUploadTest, HostileNamesFromTheServerStayInsideTheContentDisposition) {
    // One name tries to start a header line, one mixes quotes, separators and both slashes, and
    // one has control characters. The second sample's empty type serves the check at the end.
    const std::vector<MediaSample> samples = {
        {QStringLiteral("evil.jpg\r\nX-Injected: yes"), QByteArray("one"), "image/jpeg"},
        {QStringLiteral("caf\u00e9 \"quoted\";x=1/..\\b.jpg"), QByteArray("two"), ""},
        {QStringLiteral("bell\a\x7f.jpg"), QByteArray("three"), "image/jpeg"},
    };
    const UploadFilesModel model = openBatch(samples);
    server->clearRequests();
    ASSERT_TRUE(upload(model));
    const std::vector<OrderedJson> puts = requestsTo("/" + kBucket + "/");
    ASSERT_EQ(puts.size(), 3u);
    // Control characters and spaces are dropped, while colons, quotes and "/" turn into "_"; ";"
    // and the backslash stay. So "evil.jpg\r\nX-Injected: yes" ends up as "evil.jpgX-Injected_yes"
    // on a single line.
    const std::vector<std::string> dispositions = {
        "attachment; filename=evil.jpgX-Injected_yes",
        "attachment; filename=caf\xC3\xA9_quoted_;x=1_..\\b.jpg", "attachment; filename=bell.jpg"};
    for (std::size_t i = 0; i < puts.size(); ++i) {
        const OrderedJson& headers = puts[i]["headers"];
        EXPECT_EQ(headers["content-disposition"], dispositions[i]);
        EXPECT_FALSE(headers.contains("x-injected"));
        EXPECT_EQ(storedObject(keyOf(model, i))["contentDisposition"], dispositions[i]);
    }
    // No type of Qt's own reached the store: it keeps the object as S3 keeps one without type.
    EXPECT_EQ(puts[1]["headers"].value("content-type", std::string()), "");
    EXPECT_EQ(storedObject(keyOf(model, 1))["contentType"], "binary/octet-stream");
}

}  // namespace media_upload_cases

}  // namespace tarnwell::testing
