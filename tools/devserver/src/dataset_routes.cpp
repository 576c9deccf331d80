/*
 * Serves pages of the datasets to registered devices and offers admin routes that read, replace,
 * extend, reload or reset them. All the handlers share one DatasetStore, so an admin write shows
 * in the pages served afterwards. A page request goes through the registration check, the parsing
 * of its query and the store, whose status then picks the form of the answer. The records arrive
 * as ready text and are spliced into the page's JSON.
 */
#include "dataset_routes.h"

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data_store.h"
#include "dataset_store.h"
#include "json_response.h"
#include "registration_routes.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

// One alternative per dataset path, so that other routes below an instance stay reachable.
std::string datasetPathPattern() {
    std::string alternatives;
    for (const std::string& path : DatasetStore::paths()) {
        // Paths "a" and "b" give "(a|b)". The brackets make the path a capture group, which the
        // handlers read by its number: 1 in the admin routes, and 2 below an instance.
        alternatives += (alternatives.empty() ? "" : "|") + path;
    }
    return "(" + alternatives + ")";
}

void sendNoBody(httplib::Response& response, int status) {
    response.status = status;
}

// The page in its envelope, its records' texts written into its empty "records" list, which
// ends the page as the page ends the envelope.
std::string pageText(Json page, const std::string& records) {
    std::string text = jsonText(envelope(200, "Success", std::move(page)));
    // The list's two brackets, then the brace that ends the page and the one that ends the
    // envelope. A field serialised after the records or after the page would break this match.
    const std::string_view emptyListAtEnd = "[]}}";
    if (!text.ends_with(emptyListAtEnd)) {
        // Thrown because splicing at a wrong place would yield broken JSON; it points to a change
        // in the page's layout, not to bad input.
        throw std::logic_error("a dataset page does not end with its records");
    }
    // In a text of 100 characters the ending starts at 96, so the records go in at 97, between the
    // two brackets.
    text.insert(text.size() - emptyListAtEnd.size() + 1, records);
    return text;
}

// The library compresses "application/json" with brotli at its slowest setting when the client
// accepts it, which holds a page of 10,000 records back for seconds; the same type with its
// charset named is sent as it is.
void sendPage(httplib::Response& response, Json page, const std::string& records) {
    response.status = 200;
    response.set_content(pageText(std::move(page), records), "application/json; charset=utf-8");
}

Json bodyOf(const httplib::Request& request) {
    // With exceptions off, a malformed body becomes a discarded JSON value, which goes on to the
    // store like any other body.
    return Json::parse(request.body, nullptr, false);
}

// Each handler holds its own shared pointer, which keeps the store alive for as long as the routes
// exist.
void addAdminRoutes(Router& router, const std::shared_ptr<DatasetStore>& datasets) {
    const std::string dataset = "/admin/datasets/" + datasetPathPattern();
    router.add("POST", "/admin/datasets/reset",
               [datasets](const auto&, auto& response, const auto&) {
                   datasets->reset();
                   sendNoBody(response, 204);
               });
    router.add("GET", dataset, [datasets](const auto&, auto& response, const std::smatch& match) {
        sendJson(response, 200, datasets->records(match[1]));
    });
    router.add(
        "PUT", dataset,
        [datasets](const httplib::Request& request, auto& response, const std::smatch& match) {
            // The store's result decides the answer, for this write and for the upsert below.
            sendWriteResult(datasets->replace(match[1], bodyOf(request)), response);
        });
    router.add(
        "POST", dataset + "/records",
        [datasets](const httplib::Request& request, auto& response, const std::smatch& match) {
            sendWriteResult(datasets->upsert(match[1], bodyOf(request)), response);
        });
    router.add("POST", dataset + "/reload",
               [datasets](const auto&, auto& response, const std::smatch& match) {
                   datasets->markReloaded(match[1]);
                   sendNoBody(response, 204);
               });
}

}  // namespace

// On false the refusal is already in the response, so the caller has nothing more to send.
bool isRegisteredDevice(const DataStore& data, const httplib::Request& request,
                        httplib::Response& response, const std::string& erpInstanceCode) {
    if (const auto refusal = registrationRefusal(data, request, erpInstanceCode)) {
        sendError(response, refusal->status, refusal->message);
        return false;
    }
    return true;
}

// The query is checked before the store is asked, so a bad one gets its 400 without reaching the
// datasets.
void answerPage(DatasetStore& store, const httplib::Request& request, httplib::Response& response,
                const std::string& path, int maximumLimit) {
    const auto query = DatasetQuery::parse(queryOf(request), maximumLimit);
    if (!query) {
        sendError(response, 400, query.error());
        return;
    }
    DatasetStore::Answer answer = store.page(path, *query);
    // A 304 must not carry a body, so it goes out without the envelope.
    if (answer.status == 304) {
        sendNoBody(response, 304);
    } else if (answer.status == 200) {
        // The page is moved because it is not needed again, while its records are passed by
        // reference to be copied once into the text.
        sendPage(response, std::move(answer.page), answer.records);
    } else {
        sendError(response, answer.status, answer.error);
    }
}

void addDatasetRoutes(Router& router, const DataStore& data) {
    auto datasets = std::make_shared<DatasetStore>(data.folder() / "datasets");
    // The data is captured by reference, so it must outlive the router. Group 1 is the instance
    // code, which the registration check uses, and group 2 is the dataset's path.
    router.add("GET", "/api/([^/]+)/" + datasetPathPattern(),
               [&data, datasets](const httplib::Request& request, httplib::Response& response,
                                 const std::smatch& match) {
                   if (isRegisteredDevice(data, request, response, match[1])) {
                       answerPage(*datasets, request, response, match[2],
                                  DatasetQuery::kMaximumLimit);
                   }
               });
    addAdminRoutes(router, datasets);
}

}  // namespace tarnwell::devserver
