/*
 * Turns a raw query string into a checked JobQuery or the text of a refusal. The query is first
 * split into a map of decoded keys and values, then parse reads the keys it knows in a fixed
 * order, so the first failing one decides the message. Keys it does not know are ignored, though a
 * repeat or a broken escape in them still refuses the query.
 */
#include "job_query.h"

#include <map>
#include <sstream>

#include "job_clock.h"
#include "uri_encoding.h"
#include "whole_number.h"

namespace tarnwell::devserver {

namespace {

using Values = std::map<std::string, std::string>;

std::expected<Values, std::string> valuesOf(const std::string& rawQuery) {
    Values values;
    std::istringstream parts(rawQuery);
    for (std::string part; std::getline(parts, part, '&');) {
        if (part.empty()) {
            continue;
        }
        // Splitting comes before decoding, so an escaped "&" or "=" inside a value stays part of
        // it. Without "=", substr(0, npos) takes the whole part as the key and the value is empty.
        const auto equals = part.find('=');
        const auto key = percentDecoded(part.substr(0, equals));
        const auto value =
            percentDecoded(equals == std::string::npos ? "" : part.substr(equals + 1));
        if (!key || !value) {
            return std::unexpected("the query holds a broken percent escape");
        }
        if (!values.emplace(*key, *value).second) {
            return std::unexpected(*key + " is given more than once");
        }
    }
    return values;
}

std::optional<std::set<std::int64_t>> idsOf(const std::string& text) {
    std::set<std::int64_t> ids;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        const auto id = wholeNumber<std::int64_t>(item);
        if (!id) {
            return std::nullopt;
        }
        ids.insert(*id);
    }
    // getline yields no item after a final comma, so "1,2," would pass as {1, 2} without the
    // second test. Empty text yields no ids and is refused, which makes a missing exclude an
    // error.
    if (ids.empty() || text.ends_with(',')) {
        return std::nullopt;
    }
    return ids;
}

std::optional<std::string> valueOf(const Values& values, const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::expected<JobQuery, std::string> JobQuery::parse(const std::string& rawQuery) {
    const auto values = valuesOf(rawQuery);
    if (!values) {
        return std::unexpected(values.error());
    }
    // An absent key gives an empty optional, which differs from "2" and is refused too.
    if (valueOf(*values, "formVersion") != "2") {
        return std::unexpected("formVersion must be 2");
    }
    JobQuery query;
    const auto limit = wholeNumber<int>(valueOf(*values, "limit").value_or(""));
    if (!limit || *limit < 1 || *limit > kMaximumLimit) {
        return std::unexpected("limit must be a whole number from 1 to 2000");
    }
    query.limit = *limit;
    const auto exclude = idsOf(valueOf(*values, "exclude").value_or(""));
    if (!exclude) {
        return std::unexpected("exclude must be a comma-separated list of whole numbers");
    }
    query.exclude = *exclude;
    if (const auto token = valueOf(*values, "requestToken"); token && !token->empty()) {
        query.requestToken = *token;
    }
    if (const auto since = valueOf(*values, "modifiedSince"); since && !since->empty()) {
        query.modifiedSince = JobClock::parseQueryText(*since);
        if (!query.modifiedSince) {
            return std::unexpected(
                "modifiedSince must be a UTC date-time as yyyy-MM-dd HH:mm:ss.zzzZ");
        }
    }
    return query;
}

}  // namespace tarnwell::devserver
