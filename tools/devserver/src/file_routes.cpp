/*
 * Answers a device's requests for file pages, download addresses and download reports, and the
 * admin requests that steer those answers. The handlers read the request, call one shared
 * FileStore and turn what it returns into JSON. For addresses, the ids from the query go to the
 * store, and the statuses it gives back become records, with an address minted only for a ready
 * file. The device handlers go on only once isRegisteredDevice has returned true.
 */
#include "file_routes.h"

#include <httplib.h>

#include <memory>
#include <regex>

#include "data_store.h"
#include "dataset_clock.h"
#include "dataset_routes.h"
#include "file_store.h"
#include "i_credential_issuer.h"
#include "i_download_address_minter.h"
#include "json_response.h"
#include "router.h"
#include "whole_number.h"

namespace tarnwell::devserver {

namespace {

constexpr int kMaximumFileInfoLimit = 2000;

// Reads the repeated query parameter, so fileIds=7&fileIds=9 gives {7, 9}. One value that is not a
// whole number discards the entire list, and a query without the parameter gives nullopt too, so
// the caller never gets an empty list. Duplicates stay in, and each one counts as an ask.
std::optional<std::vector<std::int64_t>> fileIdsOf(const httplib::Request& request) {
    std::vector<std::int64_t> ids;
    const std::size_t count = request.get_param_value_count("fileIds");
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::int64_t> id =
            wholeNumber<std::int64_t>(request.get_param_value("fileIds", i));
        if (!id) {
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    if (ids.empty()) {
        return std::nullopt;
    }
    return ids;
}

// The order of the checks matters: an unknown id has no other flag set and would otherwise read as
// still being prepared. A file whose readiness is "never" does fall through to that last message.
std::string messageOf(const FileStore::Status& status) {
    if (!status.known) {
        return "No such file";
    }
    if (status.failed) {
        return "The file could not be prepared";
    }
    if (status.expired) {
        return "The file has expired";
    }
    return status.ready ? "Ready" : "The file is being prepared";
}

Json recordOf(const FileStore::Status& status, IDownloadAddressMinter& addresses,
              const std::string& host) {
    // A ready file whose bucket the store lacks gets an empty address, as a misconfigured
    // server would send.
    std::string address;
    if (status.ready) {
        address = addresses.presignedGetAddress(status.bucket, status.key, host).value_or("");
    }
    // An unknown id goes out as failed, although the store leaves its failed flag false. A "never"
    // file goes out with failed and expired both false, just like one that is not ready yet.
    return {{"id", status.id},
            {"readyToDownload", status.ready},
            {"failed", !status.known || status.failed},
            {"expired", status.expired},
            {"message", messageOf(status)},
            {"preSignedDownloadUrl", address}};
}

void answerAddresses(FileStore& files, IDownloadAddressMinter& addresses,
                     const httplib::Request& request, httplib::Response& response,
                     const std::string& erpInstanceCode) {
    // The ids are checked before the store is asked, because asking counts: a request refused here
    // uses up none of a file's readyAfterAsks.
    const std::optional<std::vector<std::int64_t>> ids = fileIdsOf(request);
    if (!ids) {
        sendError(response, 400, "fileIds must name one or more files by whole number");
        return;
    }
    const std::string host = request.get_header_value("Host");
    Json records = Json::array();
    for (const FileStore::Status& status : files.ask(erpInstanceCode, *ids)) {
        records.push_back(recordOf(status, addresses, host));
    }
    DatasetClock clock;
    Json data{{"timestamp", DatasetClock::isoText(clock.tick())},
              {"nextRequestToken", nullptr},
              {"records", std::move(records)}};
    sendJson(response, 200, envelope(200, "Success", std::move(data)));
}

// The client's local time to the millisecond, without a zone.
bool isDownloadedOn(const Json& value) {
    // Static, so the pattern is compiled once, on first use; the language makes that
    // initialisation thread-safe.
    static const std::regex localTime(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}$)");
    return value.is_null()
           || (value.is_string() && std::regex_match(value.get<std::string>(), localTime));
}

// Both keys are required in each entry, so a null DownloadedOn has to be written out. An empty
// files array passes and is answered with received 0. The contains checks come first because a
// const Json object must not be indexed by a key it lacks.
bool isDownloadReport(const Json& body) {
    if (!body.is_object() || !body.contains("files") || !body["files"].is_array()) {
        return false;
    }
    for (const Json& file : body["files"]) {
        if (!file.is_object() || !file.contains("Id") || !file["Id"].is_number_integer()
            || !file.contains("DownloadedOn") || !isDownloadedOn(file["DownloadedOn"])) {
            return false;
        }
    }
    return true;
}

void answerReport(FileStore& files, const httplib::Request& request, httplib::Response& response,
                  const std::string& erpInstanceCode) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object and so gets the 400 below.
    Json body = Json::parse(request.body, nullptr, false);
    if (!isDownloadReport(body)) {
        sendError(response, 400,
                  "The body must be {\"files\": [{\"Id\": whole number, \"DownloadedOn\": "
                  "yyyy-MM-ddTHH:mm:ss.SSS or null}]}");
        return;
    }
    // Counted before the move, which gives the array's contents away.
    const std::size_t count = body["files"].size();
    files.keepReport(erpInstanceCode, std::move(body["files"]));
    sendJson(response, 200, envelope(200, "Success", Json{{"received", count}}));
}

void addAdminRoutes(Router& router, const std::shared_ptr<FileStore>& files) {
    router.add("POST", "/admin/files/reset", [files](const auto&, auto& response, const auto&) {
        files->reset();
        response.status = 204;
    });
    router.add("GET", "/admin/files/([^/]+)",
               [files](const auto&, auto& response, const std::smatch& match) {
                   sendJson(response, 200, files->listing().records(match[1]));
               });
    router.add("GET", "/admin/files/([^/]+)/downloaded",
               [files](const auto&, auto& response, const std::smatch& match) {
                   sendJson(response, 200, files->reports(match[1]));
               });
    router.add("POST", "/admin/files/([^/]+)/records",
               [files](const httplib::Request& request, auto& response, const std::smatch& match) {
                   const Json body = Json::parse(request.body, nullptr, false);
                   sendWriteResult(files->upsert(match[1], body), response);
               });
    router.add("POST", "/admin/files/([^/]+)/([0-9]+)/readiness",
               [files](const httplib::Request& request, auto& response, const std::smatch& match) {
                   const Json body = Json::parse(request.body, nullptr, false);
                   sendWriteResult(files->setReadiness(match[1], std::stoll(match[2]), body),
                                   response);
               });
}

}  // namespace

// The handlers hold data and downloadAddresses by reference, so both must outlive the router's use
// of these routes.
void addFileRoutes(Router& router, const DataStore& data, ICredentialIssuer&,
                   IDownloadAddressMinter& downloadAddresses) {
    // Device and admin routes share this one store, so a readiness set by a test shows in the next
    // GET of files. Each handler copies the shared pointer, which keeps the store alive after this
    // function returns.
    auto files = std::make_shared<FileStore>(data.folder() / "files");
    router.add("GET", "/api/([^/]+)/file-info",
               [&data, files](const httplib::Request& request, httplib::Response& response,
                              const std::smatch& match) {
                   if (isRegisteredDevice(data, request, response, match[1])) {
                       answerPage(files->listing(), request, response, match[1],
                                  kMaximumFileInfoLimit);
                   }
               });
    router.add(
        "GET", "/api/([^/]+)/files",
        [&data, files, &downloadAddresses](const httplib::Request& request,
                                           httplib::Response& response, const std::smatch& match) {
            if (isRegisteredDevice(data, request, response, match[1])) {
                answerAddresses(*files, downloadAddresses, request, response, match[1]);
            }
        });
    router.add("PUT", "/api/([^/]+)/downloaded-files",
               [&data, files](const httplib::Request& request, httplib::Response& response,
                              const std::smatch& match) {
                   if (isRegisteredDevice(data, request, response, match[1])) {
                       answerReport(*files, request, response, match[1]);
                   }
               });
    addAdminRoutes(router, files);
}

}  // namespace tarnwell::devserver
