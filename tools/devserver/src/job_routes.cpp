/*
 * Wires the job book to HTTP routes. A device request passes through asAccount, which settles the
 * account, then through either the query parser or withJsonBody, and the book's Reply goes out
 * through send. Admin writes share withJsonBody but carry no account. The handlers share ownership
 * of the book, while the device handlers hold the DataStore by reference, so that store must
 * outlive the router.
 */
#include "job_routes.h"

#include <httplib.h>

#include <functional>
#include <limits>
#include <string>

#include "job_book.h"
#include "job_query.h"
#include "json_response.h"
#include "registration_routes.h"
#include "router.h"
#include "whole_number.h"

namespace tarnwell::devserver {

namespace {

// A job's answers are text; its media go to the object store. A device's body larger than
// this is refused before it is parsed; the admin's scenarios may be of any size.
constexpr std::size_t kMaximumBodyBytes = 16 * 1024 * 1024;
// No body can be larger than the greatest size_t, so the limit check never refuses with it.
constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// A null body means the status alone, without content or content type, as in the 204 after the
// book was replaced.
void send(httplib::Response& response, const JobBook::Reply& reply) {
    if (reply.body.is_null()) {
        response.status = reply.status;
        return;
    }
    sendJson(response, reply.status, reply.body);
}

void refuse(httplib::Response& response, int status, const std::string& message) {
    sendJson(response, status, statusMessageBody(status, message));
}

using AccountHandler = std::function<void(const JobAccount&)>;

// Runs the handler for the account a request may act for; refuses the request otherwise.
void asAccount(const DataStore& data, const httplib::Request& request, httplib::Response& response,
               const std::string& erpInstanceCode, const AccountHandler& handler) {
    if (const auto refusal = registrationRefusal(data, request, erpInstanceCode)) {
        refuse(response, refusal->status, refusal->message);
        return;
    }
    // bearerOf is dereferenced unchecked, so this must come after registrationRefusal, which turns
    // away requests without a token. Where no oid can be had from the token, the account gets an
    // empty one.
    handler(JobAccount{erpInstanceCode, accountOidOf(*bearerOf(request)).value_or("")});
}

using BodyHandler = std::function<JobBook::Reply(const Json&)>;

void withJsonBody(const httplib::Request& request, httplib::Response& response,
                  const BodyHandler& handler, std::size_t maximumBytes = kMaximumBodyBytes) {
    // The size is tested first, so that no parsing is spent on a body that is refused; exactly
    // 16777216 bytes still pass by default. The message names 16 MiB, so a caller that sets
    // another finite limit needs another text.
    if (request.body.size() > maximumBytes) {
        refuse(response, 413, "The body is larger than 16 MiB");
        return;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value instead.
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        refuse(response, 400, "The body is not JSON");
        return;
    }
    send(response, handler(body));
}

using BookCall = JobBook::Reply (JobBook::*)(const JobAccount&, const Json&);

// A PUT whose JSON body the book answers for the request's account.
void addBodyRoute(Router& router, const DataStore& data, const std::shared_ptr<JobBook>& book,
                  const std::string& path, BookCall call) {
    router.add("PUT", path,
               [&data, book, call](const httplib::Request& request, httplib::Response& response,
                                   const std::smatch& match) {
                   // The inner lambdas capture by reference, which holds because asAccount and
                   // withJsonBody call their handler before they return. Keeping a handler for
                   // later would leave it with dangling references.
                   asAccount(data, request, response, match[1], [&](const JobAccount& account) {
                       withJsonBody(request, response, [&](const Json& body) {
                           return ((*book).*call)(account, body);
                       });
                   });
               });
}

void addDeviceRoutes(Router& router, const DataStore& data, const std::shared_ptr<JobBook>& book) {
    router.add("GET", "/api/(.+)/jobs",
               [&data, book](const httplib::Request& request, httplib::Response& response,
                             const std::smatch& match) {
                   asAccount(data, request, response, match[1], [&](const JobAccount& account) {
                       // The account is settled before the query is read, so a request that fails
                       // both gets the account's refusal and not this 400.
                       const auto query = JobQuery::parse(queryOf(request));
                       if (!query) {
                           refuse(response, 400, query.error());
                           return;
                       }
                       send(response, book->page(account, *query));
                   });
               });
    addBodyRoute(router, data, book, "/api/(.+)/job", &JobBook::save);
    addBodyRoute(router, data, book, "/api/(.+)/upload-file", &JobBook::confirm);
}

void addAdminRoutes(Router& router, const std::shared_ptr<JobBook>& book) {
    router.add("GET", "/admin/jobs", [book](const auto&, auto& response, const auto&) {
        sendJson(response, 200, book->toJson());
    });
    router.add("PUT", "/admin/jobs",
               [book](const httplib::Request& request, auto& response, const auto&) {
                   withJsonBody(
                       request, response,
                       [&](const Json& body) {
                           // replace returns an error text or nothing. The nullptr becomes a null
                           // body, which makes send write the 204 without content.
                           const auto error = book->replace(body);
                           return error ? JobBook::Reply{400, statusMessageBody(400, *error)}
                                        : JobBook::Reply{204, nullptr};
                       },
                       kAnySize);
               });
    router.add("PATCH", "/admin/jobs/(-?[0-9]+)",
               [book](const httplib::Request& request, auto& response, const std::smatch& match) {
                   withJsonBody(request, response, [&](const Json& body) {
                       // The pattern admits a leading minus and any number of digits; text that
                       // wholeNumber cannot turn into 64 bits reaches the book as job 0.
                       return book->patch(wholeNumber<std::int64_t>(match[1].str()).value_or(0),
                                          body);
                   });
               });
    router.add("POST", "/admin/upload-batches",
               [book](const httplib::Request& request, auto& response, const auto&) {
                   withJsonBody(request, response,
                                [&](const Json& body) { return book->openBatch(body); });
               });
    router.add("GET", "/admin/upload-batches", [book](const auto&, auto& response, const auto&) {
        sendJson(response, 200, book->batchesJson());
    });
    router.add("POST", "/admin/jobs/(-?[0-9]+)/reply",
               [book](const httplib::Request& request, auto& response, const std::smatch& match) {
                   withJsonBody(request, response, [&](const Json& body) {
                       return book->shapeNextReply(
                           wholeNumber<std::int64_t>(match[1].str()).value_or(0), body);
                   });
               });
}

}  // namespace

// The device routes need the DataStore to check registrations; the admin routes work on the book
// alone.
void addJobRoutes(Router& router, const DataStore& data, const std::shared_ptr<JobBook>& book) {
    addDeviceRoutes(router, data, book);
    addAdminRoutes(router, book);
}

}  // namespace tarnwell::devserver
