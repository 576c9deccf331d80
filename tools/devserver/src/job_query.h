#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>

namespace tarnwell::devserver {

// The query of one "jobs" page, read from the request's raw query with every value
// percent-decoded: "formVersion" 2, "limit" from 1 to 2000, "exclude" a comma-separated list
// of whole numbers, and "requestToken" and "modifiedSince" bare (or empty) for none, the date
// exactly as "yyyy-MM-dd HH:mm:ss.zzzZ". A key given twice is refused.
struct JobQuery {
    static constexpr int kMaximumLimit = 2000;

    int limit = 0;
    std::set<std::int64_t> exclude;
    std::optional<std::string> requestToken;
    std::optional<std::int64_t> modifiedSince;  // milliseconds since the epoch

    // The message of a 400 for a query it cannot take.
    static std::expected<JobQuery, std::string> parse(const std::string& rawQuery);
};

}  // namespace tarnwell::devserver
