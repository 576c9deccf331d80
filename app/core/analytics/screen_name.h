#pragma once

#include <QString>

namespace tarnwell {

// The screen that opened a details page.
enum class ScreenName { jobList, map };

inline QString toString(ScreenName name) {
    return name == ScreenName::jobList ? QStringLiteral("ScreenName.jobList")
                                       : QStringLiteral("ScreenName.map");
}

}  // namespace tarnwell
