#pragma once

#include <vector>

#include "route.h"

namespace tarnwell {

// The one route table: the root route "/" and its ten named children.
class RouteTable {
public:
    static inline const QString kAppCrashMessage = QStringLiteral("This is test. please ignore");

    static const std::vector<Route>& routes();
    // Throws std::invalid_argument for a name without a route.
    static const Route& byName(const QString& name);
};

}  // namespace tarnwell
