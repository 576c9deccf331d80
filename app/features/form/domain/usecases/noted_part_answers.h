#pragma once

#include <QString>
#include <cstdint>

namespace tarnwell {

// One part's answers, prepared before a completion or an uncompletion writes them.
struct NotedPartAnswers {
    std::int64_t formId = 0;
    std::int64_t formPartId = 0;
    QString data;
};

}  // namespace tarnwell
