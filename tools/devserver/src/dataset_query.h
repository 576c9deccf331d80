#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

namespace tarnwell::devserver {

// The query of one dataset page, read from the request's raw query: "limit" from 1 to 10,000 (or
// the maximum given), "requestToken" and "modifiedSince" bare (or empty) for none. The date is the
// client's UTC text form, "yyyy-MM-dd HH:mm:ss.SSSZ", its blank sent as "%20", "+" or raw and its
// colons raw or as "%3A"; nothing else is read as a date.
struct DatasetQuery {
    static constexpr int kMaximumLimit = 10000;

    int limit = 0;
    std::optional<std::string> requestToken;
    std::optional<std::int64_t> modifiedSince;  // seconds since the epoch

    // The message of a 400 for a query it cannot take.
    static std::expected<DatasetQuery, std::string> parse(const std::string& rawQuery,
                                                          int maximumLimit = kMaximumLimit);
};

}  // namespace tarnwell::devserver
