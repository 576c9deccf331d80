/*
 * Reads the raw query of a dataset page into a limit, a token and a date, or gives the message for
 * a refusal. The query is split into a map of names and values first, and each known name is then
 * looked up and checked; unknown names are ignored. Values are not percent-decoded in general:
 * only the date has a few escapes undone, and the token is kept exactly as sent.
 */
#include "dataset_query.h"

#include <charconv>
#include <map>
#include <regex>
#include <vector>

#include "dataset_clock.h"

namespace tarnwell::devserver {

namespace {

// Empty parts are kept: "a&&b" gives "a", "" and "b", and an empty text gives one empty part. The
// caller skips them.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement is not itself searched again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Only the escapes the date may carry are undone; any other '%' stays and fails the date.
std::optional<std::int64_t> dateOf(const std::string& value) {
    std::string text = replaceAll(replaceAll(value, "%20", " "), "+", " ");
    text = replaceAll(replaceAll(text, "%3A", ":"), "%3a", ":");
    // Stricter than parseUtc, which also takes a "T" and other fraction lengths. This checks the
    // client's form, and parseUtc then checks the ranges of the numbers.
    static const std::regex clientForm(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}Z$)");
    if (!std::regex_match(text, clientForm)) {
        return std::nullopt;
    }
    return DatasetClock::parseUtc(text);
}

std::optional<int> limitOf(const std::string& value, int maximumLimit) {
    int limit = 0;
    // from_chars takes no leading blank or plus sign, and the end check refuses trailing text, so
    // "+5" and "5x" both fail.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), limit);
    if (error != std::errc() || end != value.data() + value.size() || limit < 1
        || limit > maximumLimit) {
        return std::nullopt;
    }
    return limit;
}

}  // namespace

std::expected<DatasetQuery, std::string> DatasetQuery::parse(const std::string& rawQuery,
                                                             int maximumLimit) {
    std::map<std::string, std::string> values;
    for (const std::string& part : splitOn(rawQuery, '&')) {
        if (part.empty()) {
            continue;
        }
        const auto equals = part.find('=');
        const std::string key = part.substr(0, equals);
        // A name without "=" gets an empty value, and a repeated name keeps its last one.
        values[key] = equals == std::string::npos ? std::string() : part.substr(equals + 1);
    }
    DatasetQuery query;
    const auto limit = values.find("limit");
    // A missing limit ends in the same refusal as a bad one, so each request must name its page
    // size.
    const std::optional<int> pageSize =
        limit == values.end() ? std::nullopt : limitOf(limit->second, maximumLimit);
    if (!pageSize) {
        return std::unexpected("limit must be a whole number from 1 to "
                               + std::to_string(maximumLimit));
    }
    query.limit = *pageSize;
    if (auto token = values.find("requestToken"); token != values.end() && !token->second.empty()) {
        query.requestToken = token->second;
    }
    if (auto since = values.find("modifiedSince");
        since != values.end() && !since->second.empty()) {
        query.modifiedSince = dateOf(since->second);
        // An empty date was passed over above, so none here means that text was sent and could not
        // be read.
        if (!query.modifiedSince) {
            return std::unexpected(
                "modifiedSince must be a UTC date-time as yyyy-MM-dd "
                "HH:mm:ss.SSSZ");
        }
    }
    return query;
}

}  // namespace tarnwell::devserver
