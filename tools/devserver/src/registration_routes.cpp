/*
 * Answers the ERP-instance list, device registration and control refresh from the sample data, and
 * lets other routes check a device's registration. The bearer token leads to an "oid", the oid to
 * an account, and the account to the instance codes it may use. No registration is stored: the
 * code is computed from the instance and the account each time, so the later check simply computes
 * it again and compares. The data is only read, and must outlive the router's handlers.
 */
#include "registration_routes.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data_store.h"
#include "json_response.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

// Carries the device's code both in the control refresh and in registrationRefusal.
const char* const kRegistrationHeader = "X-Orvale-Registration-Code";

// Falls back to a static empty object, so callers can keep the reference and need no null check.
const Json& organisationOf(const DataStore& data) {
    static const Json empty = Json::object();
    const Json* found = data.find("organisation");
    return found != nullptr ? *found : empty;
}

// The sample accounts: tenants with codes, their instances and who may use which.
const Json& accountsOf(const DataStore& data) {
    static const Json empty = Json::object();
    const Json& organisation = organisationOf(data);
    auto found = organisation.find("registrations");
    return found != organisation.end() ? *found : empty;
}

std::optional<std::string> base64UrlDecoded(std::string text) {
    for (char& c : text) {
        // Maps the URL alphabet back to the standard one that EVP_DecodeBlock reads; the loop
        // below restores the padding that tokens leave out.
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    while (text.size() % 4 != 0) {
        text += '=';
    }
    std::vector<unsigned char> decoded(text.size() / 4 * 3 + 1);
    const int length =
        EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    size_t size = static_cast<size_t>(length);
    // EVP_DecodeBlock counts padding as decoded zero bytes, so one byte is taken off per '='.
    // "YWI" is padded to "YWI=", decodes to 3 bytes and is cut to the 2 of "ab".
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) {
        --size;
    }
    return std::string(decoded.begin(), decoded.begin() + static_cast<long>(size));
}

// The "oid" claim of a token shaped like a JSON Web Token; nothing for any other token.
std::optional<std::string> oidOf(const std::string& token) {
    const auto first = token.find('.');
    // If there is no first dot, npos + 1 wraps to 0 and this search is still well defined; both
    // results are checked before the substr uses them.
    const auto second = token.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> payload =
        base64UrlDecoded(token.substr(first + 1, second - first - 1));
    if (!payload) {
        return std::nullopt;
    }
    // Parsed without exceptions: a payload that is not JSON gives a discarded value, which is no
    // object and so ends as no oid.
    const Json claims = Json::parse(*payload, nullptr, false);
    if (!claims.is_object() || !claims.contains("oid") || !claims["oid"].is_string()) {
        return std::nullopt;
    }
    return claims["oid"].get<std::string>();
}

// The list stored under the key, by reference: entries found in it outlive the call.
const Json& listOf(const Json& object, const char* key) {
    static const Json empty = Json::array();
    auto found = object.find(key);
    // A missing key and a value that is not an array both read as an empty list.
    return found != object.end() && found->is_array() ? *found : empty;
}

// The first match wins, and the pointer leads into the entries passed in, so it is valid only as
// long as they are. An entry without "code" counts as having an empty one.
const Json* findByCode(const Json& entries, const std::string& code) {
    for (const Json& entry : entries) {
        if (entry.value("code", "") == code) {
            return &entry;
        }
    }
    return nullptr;
}

// The account's instance codes; none for a bearer that names no known account.
std::optional<std::vector<std::string>> instanceCodesOf(const DataStore& data,
                                                        const std::string& token) {
    // Keep the two empty results apart: nullopt means an unknown account, which callers treat as
    // free to use every instance, while an empty vector means a known account that may use none.
    const std::optional<std::string> oid = oidOf(token);
    if (!oid) {
        return std::nullopt;
    }
    for (const Json& user : listOf(accountsOf(data), "users")) {
        if (user.value("oid", "") == *oid) {
            return user.value("erpInstances", std::vector<std::string>{});
        }
    }
    return std::nullopt;
}

// An instance whose tenant is not found is still listed, with a null tenantName.
Json listEntry(const DataStore& data, const Json& instance) {
    const Json& registrations = accountsOf(data);
    const Json* tenant =
        findByCode(listOf(registrations, "tenants"), instance.value("tenantCode", ""));
    return Json{
        {"code", instance.value("code", "")},
        {"name", instance.value("name", "")},
        {"tenantName", tenant != nullptr ? Json(tenant->value("name", "")) : Json(nullptr)}};
}

Json instanceListFor(const DataStore& data, const std::string& token) {
    const std::optional<std::vector<std::string>> codes = instanceCodesOf(data, token);
    // An unknown account gets the organisation's own "erpInstances", all under the one tenant
    // name, and not the list inside "registrations" that the branch below reads.
    if (!codes) {
        const Json& organisation = organisationOf(data);
        Json list = Json::array();
        const std::string tenantName =
            organisation.value("tenant", Json::object()).value("name", "");
        for (const Json& instance : listOf(organisation, "erpInstances")) {
            list.push_back(Json{{"code", instance.value("code", "")},
                                {"name", instance.value("name", "")},
                                {"tenantName", tenantName}});
        }
        return list;
    }
    const Json& instances = listOf(accountsOf(data), "erpInstances");
    Json list = Json::array();
    // The answer follows the order of the account's codes; a code without an instance is skipped.
    for (const std::string& code : *codes) {
        if (const Json* instance = findByCode(instances, code)) {
            list.push_back(listEntry(data, *instance));
        }
    }
    return list;
}

// True for an unknown account whatever the code. A known one needs the code in its list.
bool mayUse(const DataStore& data, const std::string& token, const std::string& code) {
    const std::optional<std::vector<std::string>> codes = instanceCodesOf(data, token);
    return !codes || std::find(codes->begin(), codes->end(), code) != codes->end();
}

// What the server issues for one account and instance: the same codes every time, so that a
// device that registers again gets its registration back.
Json registrationOf(const DataStore& data, const Json& instance, const std::string& token,
                    const std::string& registrationCode) {
    const std::string code = instance.value("code", "");
    const Json& registrations = accountsOf(data);
    const Json* tenant =
        findByCode(listOf(registrations, "tenants"), instance.value("tenantCode", ""));
    // For instance "E1", a token without an oid gives "any-acco" and so "REG-E1-any-acco"; an oid
    // "12345678-aaaa" gives "REG-E1-12345678".
    const std::string account = oidOf(token).value_or("any-account").substr(0, 8);
    // A code passed in is returned as it is; an empty one asks for the computed code. The support
    // code is computed in either case.
    return Json{
        {"registrationCode",
         registrationCode.empty() ? "REG-" + code + "-" + account : registrationCode},
        {"erpInstanceCode", code},
        {"erpInstanceName", instance.value("name", "")},
        {"tenantCode", tenant != nullptr ? Json(tenant->value("code", "")) : Json(nullptr)},
        {"tenantName", tenant != nullptr ? Json(tenant->value("name", "")) : Json(nullptr)},
        {"location", instance.value("location", Json::object())},
        {"supportCode", "SUP-" + code + "-" + account},
    };
}

// Shared by registration and control refresh, which differ in status, message and the code they
// pass in. The checks run in the order 401, 400, 404.
void answerRegistration(const DataStore& data, const httplib::Request& request,
                        httplib::Response& response, const std::string& code, int status,
                        const char* message, const std::string& registrationCode) {
    const std::optional<std::string> token = bearerOf(request);
    if (!token) {
        sendError(response, 401, "Unauthorised");
        return;
    }
    // The body has to be a JSON object, but none of its fields are read. An empty body does not
    // parse and gets 400.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        sendError(response, 400, "The body is not a JSON object");
        return;
    }
    const Json* instance = findByCode(listOf(accountsOf(data), "erpInstances"), code);
    // An unknown instance and one the account may not use get the same answer, so the caller
    // cannot tell them apart.
    if (instance == nullptr || !mayUse(data, *token, code)) {
        sendError(response, 404, "ERP instance not found");
        return;
    }
    // The status goes out twice, as the HTTP status and inside the envelope.
    sendJson(response, status,
             envelope(status, message, registrationOf(data, *instance, *token, registrationCode)));
}

}  // namespace

std::optional<std::string> bearerOf(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // The scheme is matched with exact case, and a header with nothing after "Bearer " counts as
    // having no token.
    if (!header.starts_with(prefix) || header.size() == prefix.size()) {
        return std::nullopt;
    }
    return header.substr(prefix.size());
}

std::optional<std::string> issuedRegistrationCode(const DataStore& data, const std::string& token,
                                                  const std::string& erpInstanceCode) {
    const Json* instance = findByCode(listOf(accountsOf(data), "erpInstances"), erpInstanceCode);
    if (instance == nullptr || !mayUse(data, token, erpInstanceCode)) {
        return std::nullopt;
    }
    // The empty code makes registrationOf compute it, which gives the same value that the POST
    // route handed to this account.
    return registrationOf(data, *instance, token, "").value("registrationCode", "");
}

std::optional<std::string> accountOidOf(const std::string& token) {
    return oidOf(token);
}

std::optional<RegistrationRefusal> registrationRefusal(const DataStore& data,
                                                       const httplib::Request& request,
                                                       const std::string& erpInstanceCode) {
    const std::optional<std::string> token = bearerOf(request);
    if (!token) {
        return RegistrationRefusal{401, "Unauthorised"};
    }
    const std::optional<std::string> issued = issuedRegistrationCode(data, *token, erpInstanceCode);
    // A missing header reads as an empty string, which never equals an issued code, as those start
    // with "REG-". An unknown instance also ends in this 403.
    if (!issued || request.get_header_value(kRegistrationHeader) != *issued) {
        return RegistrationRefusal{403, "The device is not registered to this ERP instance"};
    }
    return std::nullopt;
}

void addRegistrationRoutes(Router& router, const DataStore& data) {
    router.add(
        "GET", "/api/",
        [&data](const httplib::Request& request, httplib::Response& response, const std::smatch&) {
            const std::optional<std::string> token = bearerOf(request);
            if (!token) {
                sendError(response, 401, "Unauthorised");
                return;
            }
            sendJson(response, 200, envelope(200, "Success", instanceListFor(data, *token)));
        });
    // The group takes a single path segment as the instance code, since it excludes slashes.
    router.add("POST", "/api/([^/]+)/registrations",
               [&data](const httplib::Request& request, httplib::Response& response,
                       const std::smatch& match) {
                   answerRegistration(data, request, response, match[1], 201,
                                      "Registration created", "");
               });
    router.add("PUT", "/api/([^/]+)/control",
               [&data](const httplib::Request& request, httplib::Response& response,
                       const std::smatch& match) {
                   // Without the header this passes an empty string, so the refresh answers with
                   // the computed code, as a registration would.
                   answerRegistration(data, request, response, match[1], 200, "Control refreshed",
                                      request.get_header_value(kRegistrationHeader));
               });
}

}  // namespace tarnwell::devserver
