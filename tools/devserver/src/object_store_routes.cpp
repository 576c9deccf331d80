/*
 * Serves an object store over two sets of routes: S3-style requests at the root, which must be
 * signed, and admin routes under /admin/objects, which are not. A signed request runs through
 * ObjectRequests: its key is read from the raw target, a put is checked for size, the signature is
 * verified, the signer's grant for that key is checked, and only then is the store touched. Both
 * sets work on the same ObjectStore and CredentialStore by reference, so these must outlive the
 * router's handlers. The bucket names are built into the route patterns when the routes are added.
 */
#include "object_store_routes.h"

#include <httplib.h>

#include <regex>

#include "base64.h"
#include "credential_store.h"
#include "i_download_address_minter.h"
#include "json_response.h"
#include "object_store.h"
#include "router.h"
#include "s3_error.h"
#include "signature_v4_verifier.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {

namespace {

using Grant = TemporaryCredentials::Grant;

// Seven days, as for a pre-signed address.
constexpr std::uint64_t kLongestLifetime = 604800;
// Keeps the count within an int, which is what expireNextUploads is given.
constexpr std::uint64_t kMostUploadsToExpire = 1000;

// Puts a backslash before each character with a meaning in a regular expression, so that a bucket
// "a.b" becomes "a\.b" and does not also match "axb". In the replacement text, "$&" stands for the
// matched character.
std::string regexEscaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\-])");
    return std::regex_replace(text, special, R"(\$&)");
}

// Every bucket as one alternative, so that nothing else at the root is taken.
std::string bucketPattern(const ObjectStore& objects) {
    // Buckets "alpha" and "beta" give "(alpha|beta)", and the group hands the name to the handler
    // as match[1]. Without buckets the result is "()", which matches an empty name, so callers
    // have to stop before using it.
    std::string alternatives;
    for (const auto& bucket : objects.buckets()) {
        alternatives += (alternatives.empty() ? "" : "|") + regexEscaped(bucket.name);
    }
    return "(" + alternatives + ")";
}

// The headers as the signature check sees them. A header sent twice stays two pairs, and entries
// that describe the connection are dropped because the client never sent, and so never signed,
// them.
HeaderItems sentHeaders(const httplib::Request& request) {
    HeaderItems headers;
    for (const auto& [name, value] : request.headers) {
        if (!isConnectionPseudoHeader(name)) {
            headers.emplace_back(name, value);
        }
    }
    return headers;
}

// The key as the client wrote it in the path, decoded once: "%2F" is a slash of the key, not
// of the path, and ".." is two dots of its name.
std::optional<std::string> objectKeyOf(const httplib::Request& request, const std::string& bucket) {
    // The raw target is used because the path has already been decoded by the server library.
    // Without a '?' find gives npos and substr keeps the whole target. For bucket "photos",
    // "/photos/a%2Fb.txt?x=1" leaves "a%2Fb.txt", which decodes to the key "a/b.txt".
    const std::string rawPath = request.target.substr(0, request.target.find('?'));
    const std::string prefix = "/" + bucket + "/";
    // The route can match a decoded path whose raw form spells the bucket with escapes, such as
    // "/ph%6Ftos/a". That has no plain prefix to cut off, so it yields no key and the caller
    // answers with an invalid URI.
    if (!rawPath.starts_with(prefix)) {
        return std::nullopt;
    }
    return percentDecoded(std::string_view(rawPath).substr(prefix.size()));
}

// "Fri, 24 May 2013 00:00:00 GMT"
std::string httpDateText(std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm parts{};
    // The reentrant form writes to a local, as several server threads may format a date at once.
    gmtime_r(&seconds, &parts);
    char text[64];
    std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

// The bytes go out through a provider of known length, which the server library neither
// compresses nor copies, so that a download gets them exactly as they were put.
void sendObject(httplib::Response& response, const StoredObject& object) {
    response.status = 200;
    response.set_header("ETag", "\"" + object.etag + "\"");
    response.set_header("Last-Modified", httpDateText(object.lastModified));
    if (!object.contentDisposition.empty()) {
        response.set_header("Content-Disposition", object.contentDisposition);
    }
    // The provider may run after this function has returned. Its lambda holds its own share of the
    // bytes, so they stay alive even if the key is replaced or the store reset during the
    // download.
    std::shared_ptr<const std::string> body = object.body;
    if (body->empty()) {
        // A provider of no length is taken for one that has yet to say its length.
        response.set_content("", object.contentType);
        return;
    }
    response.set_content_provider(body->size(), object.contentType,
                                  [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // Caps the piece at the end of the body: with 10 bytes,
                                      // offset 8 and length 4, only 2 are written.
                                      return sink.write(body->data() + offset,
                                                        std::min(length, body->size() - offset));
                                  });
}

// Holds nothing but the two references, so one instance can serve the handlers of both methods.
class ObjectRequests {
public:
    ObjectRequests(ObjectStore& objects, CredentialStore& credentials)
        : objects_(objects), credentials_(credentials) {}

    // Each check ends the request with its own S3 error. The key comes first because both the
    // signature's path and the grant depend on it.
    void answer(const ObjectStore::Bucket& bucket, const httplib::Request& request,
                httplib::Response& response) const {
        const auto key = objectKeyOf(request, bucket.name);
        if (!key) {
            sendS3Error(response, S3Error::invalidUri());
            return;
        }
        const bool isPut = request.method == "PUT";
        // Checked before the signature, so an oversized body is refused without being hashed for
        // verification. A body of exactly maxObjectBytes is still accepted.
        if (isPut && request.body.size() > objects_.maxObjectBytes()) {
            sendS3Error(response, S3Error::entityTooLarge());
            return;
        }
        // Methods other than PUT count as reads, here and in the choice below, so the grant that
        // is checked is the one for the action that follows.
        const auto allowed = authorise(bucket, *key, request, isPut ? Grant::Write : Grant::Read);
        if (!allowed) {
            sendS3Error(response, allowed.error());
        } else if (isPut) {
            putObject(bucket, *key, request, response);
        } else {
            getObject(bucket, *key, response);
        }
    }

private:
    std::expected<void, S3Error> authorise(const ObjectStore::Bucket& bucket,
                                           const std::string& key, const httplib::Request& request,
                                           Grant grant) const {
        // The path is encoded afresh from the decoded key, so the signature is checked against one
        // spelling of it, whichever characters the client chose to escape.
        const SignedRequest signedRequest{request.method,
                                          "/" + bucket.name + "/" + uriEncoded(key, true),
                                          queryOf(request), sentHeaders(request), request.body};
        const SignatureV4Verifier verifier(credentials_, bucket.region);
        auto signer = verifier.verify(signedRequest, credentials_.now());
        // Who signed has to be settled first: the grant check needs the signer, and a failed
        // signature returns its own error without reaching it.
        if (!signer) {
            return std::unexpected(signer.error());
        }
        return credentials_.authorise(*signer, bucket.name, key, grant);
    }

    void putObject(const ObjectStore::Bucket& bucket, const std::string& key,
                   const httplib::Request& request, httplib::Response& response) const {
        const StoredObject stored =
            objects_.put(bucket.name, key, request.body, request.get_header_value("Content-Type"),
                         request.get_header_value("Content-Disposition"));
        response.status = 200;
        // An entity tag is a quoted string in HTTP, while the store keeps it without quotes. The
        // answer has no body.
        response.set_header("ETag", "\"" + stored.etag + "\"");
    }

    void getObject(const ObjectStore::Bucket& bucket, const std::string& key,
                   httplib::Response& response) const {
        // Looked up only after authorise has passed, so a caller without a read grant gets that
        // refusal and not word of whether the key exists.
        const auto object = objects_.find(bucket.name, key);
        if (!object) {
            sendS3Error(response, S3Error::noSuchKey());
            return;
        }
        sendObject(response, *object);
    }

    ObjectStore& objects_;
    CredentialStore& credentials_;
};

// Signed for S3, in the header or the query.
bool speaksS3(const httplib::Request& request) {
    // Looks only at the form of the request and verifies nothing. It serves to tell S3 clients,
    // who expect an XML error, from other callers.
    const SignedRequest signedRequest{request.method, request.path, queryOf(request),
                                      sentHeaders(request), request.body};
    return request.get_header_value("Authorization").starts_with(kSignatureAlgorithm)
           || SignatureV4Verifier::isPresigned(signedRequest);
}

Json jsonBodyOf(const httplib::Request& request) {
    // An empty body counts as {}, so that all fields are simply absent. Malformed JSON does not
    // throw here: it gives a discarded value, which fails the callers' is_object check.
    return request.body.empty() ? Json::object() : Json::parse(request.body, nullptr, false);
}

void issueCredentials(const ObjectStore& objects, CredentialStore& credentials,
                      const httplib::Request& request, httplib::Response& response) {
    const Json body = jsonBodyOf(request);
    // The order matters: operator[] on a const object requires the key to exist, so contains comes
    // first each time. The unsigned check turns away -1 and 1.5 before the value is compared, and
    // 604800 itself is allowed.
    const bool wellFormed =
        body.is_object() && body.contains("bucket") && body["bucket"].is_string()
        && body.contains("key") && body["key"].is_string()
        && !body["key"].get<std::string>().empty()
        && (!body.contains("lifetimeSeconds")
            || (body["lifetimeSeconds"].is_number_unsigned()
                && body["lifetimeSeconds"].get<std::uint64_t>() <= kLongestLifetime));
    if (!wellFormed || !objects.findBucket(body["bucket"].get<std::string>())) {
        sendError(response, 400,
                  "Credentials need a known 'bucket', a 'key' and optionally 'lifetimeSeconds' "
                  "up to 604800");
        return;
    }
    // The bound checked above also ensures that the number fits the signed count of the duration.
    // Without the field the issuer's default applies.
    const std::chrono::seconds lifetime(
        body.value("lifetimeSeconds", ICredentialIssuer::kDefaultLifetime.count()));
    sendJson(response, 201,
             credentials.issueUploadCredentials(body["bucket"], body["key"], lifetime).toJson());
}

// The fields are tried in a fixed order: "nextUploads" wins over "accessKeyId", and a body with
// neither, including an empty one, expires everything.
void expireCredentials(CredentialStore& credentials, const httplib::Request& request,
                       httplib::Response& response) {
    const Json body = jsonBodyOf(request);
    if (!body.is_object()) {
        sendError(response, 400, "The body is not a JSON object");
    } else if (body.contains("nextUploads")) {
        const Json& count = body["nextUploads"];
        if (!count.is_number_unsigned() || count.get<std::uint64_t>() > kMostUploadsToExpire) {
            sendError(response, 400, "nextUploads is a whole number from 0 to 1000");
            return;
        }
        credentials.expireNextUploads(count.get<int>());
        response.status = 204;
    } else if (!body.contains("accessKeyId")) {
        credentials.expireAll();
        // 204 is also the answer when there was nothing to expire; only a named id can lead to
        // 404.
        response.status = 204;
    } else if (body["accessKeyId"].is_string() && credentials.expire(body["accessKeyId"])) {
        response.status = 204;
    } else {
        sendError(response, 404, "No credentials of that access key id");
    }
}

void describeObject(const ObjectStore& objects, IDownloadAddressMinter& addresses,
                    const httplib::Request& request, httplib::Response& response,
                    const std::string& bucket, const std::string& key) {
    const auto object = objects.find(bucket, key);
    if (!object) {
        sendError(response, 404, "No such object");
        return;
    }
    Json description = object->describe(bucket, key);
    // The bytes of an object need not be valid UTF-8, which JSON text has to be, so they travel as
    // base64.
    description["bodyBase64"] = base64Encoded(*object->body);
    // The address is made for the host the caller itself used. If none can be made, the field is
    // still there, as an empty string.
    description["downloadUrl"] =
        addresses.presignedGetAddress(bucket, key, request.get_header_value("Host")).value_or("");
    sendJson(response, 200, description);
}

void addAdminObjectRoutes(Router& router, ObjectStore& objects, CredentialStore& credentials,
                          IDownloadAddressMinter& addresses) {
    router.add("GET", "/admin/objects", [&objects](const auto&, auto& response, const auto&) {
        sendJson(response, 200, objects.list());
    });
    router.add("POST", "/admin/objects/reset",
               [&objects](const auto&, auto& response, const auto&) {
                   objects.reset();
                   response.status = 204;
               });
    router.add("POST", "/admin/objects/credentials",
               [&objects, &credentials](const auto& request, auto& response, const auto&) {
                   issueCredentials(objects, credentials, request, response);
               });
    router.add("GET", "/admin/objects/credentials",
               [&credentials](const auto&, auto& response, const auto&) {
                   sendJson(response, 200, credentials.toPublicJson());
               });
    router.add("POST", "/admin/objects/credentials/expire",
               [&credentials](const auto& request, auto& response, const auto&) {
                   expireCredentials(credentials, request, response);
               });
    // With no buckets the pattern's group would be "()" and take paths such as
    // "/admin/objects//x", so the object routes are left out.
    if (objects.buckets().empty()) {
        return;
    }
    // match[1] is the bucket and match[2] the key, which needs at least one character here.
    const std::string object = "/admin/objects/" + bucketPattern(objects) + "/(.+)";
    router.add("GET", object,
               [&objects, &addresses](const auto& request, auto& response, const auto& match) {
                   describeObject(objects, addresses, request, response, match[1], match[2]);
               });
    router.add("PUT", object,
               [&objects](const httplib::Request& request, auto& response, const auto& match) {
                   const StoredObject stored = objects.put(
                       match[1], match[2], request.body, request.get_header_value("Content-Type"),
                       request.get_header_value("Content-Disposition"));
                   sendJson(response, 201, stored.describe(match[1], match[2]));
               });
}

}  // namespace

void addObjectStoreRoutes(Router& router, ObjectStore& objects, CredentialStore& credentials,
                          IDownloadAddressMinter& addresses) {
    addAdminObjectRoutes(router, objects, credentials, addresses);
    // Set before the early return below, so that a store without buckets still answers S3 clients
    // with NoSuchBucket. Returning false leaves the request unanswered for the router to deal
    // with.
    router.setFallback([](const httplib::Request& request, httplib::Response& response) {
        if (!speaksS3(request)) {
            return false;
        }
        sendS3Error(response, S3Error::noSuchBucket());
        return true;
    });
    if (objects.buckets().empty()) {
        return;
    }
    // Shared by the handlers of both methods and kept alive by their captures after this function
    // returns.
    auto requests = std::make_shared<ObjectRequests>(objects, credentials);
    // Unlike ".", the class [\s\S] also matches line breaks, which a decoded key may contain. The
    // star lets an empty key through to the handler as well.
    const std::string objectPath = "/" + bucketPattern(objects) + "/([\\s\\S]*)";
    for (const char* method : {"PUT", "GET"}) {
        router.add(method, objectPath,
                   [requests, &objects](const httplib::Request& request,
                                        httplib::Response& response, const std::smatch& match) {
                       // The pointer is not null here: the pattern was built from the store's own
                       // buckets, so match[1] is one of their names.
                       requests->answer(*objects.findBucket(match[1]), request, response);
                   });
    }
}

}  // namespace tarnwell::devserver
