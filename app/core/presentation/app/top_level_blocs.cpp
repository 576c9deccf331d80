/*
 * Finds the provider that serves a view by walking up the widget tree, and tests which of the
 * declared types resolve.
 */
#include "top_level_blocs.h"

#include <QWidget>

namespace tarnwell {

TopLevelBlocs::TopLevelBlocs(QWidget* host) : QObject(host) {
    setObjectName(QStringLiteral("topLevelBlocs"));
}

TopLevelBlocs* TopLevelBlocs::of(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        // Direct children only, so a provider deeper inside another branch is not mistaken for an
        // enclosing one.
        if (auto* blocs = at->findChild<TopLevelBlocs*>(QString(), Qt::FindDirectChildrenOnly)) {
            return blocs;
        }
    }
    return nullptr;
}

TopLevelBlocs* TopLevelBlocs::enclosing() const {
    const auto* host = qobject_cast<const QWidget*>(parent());
    // Starts one view above the host; from the host itself of() would find this provider again and
    // get() would never end.
    return host != nullptr && host->parentWidget() != nullptr ? of(host->parentWidget()) : nullptr;
}

std::vector<std::string> TopLevelBlocs::unresolvable() {
    std::vector<std::string> failing;
    for (const auto& [type, resolve] : resolvers_) {
        try {
            resolve();
        } catch (const std::exception&) {
            failing.emplace_back(type.name());
        }
    }
    return failing;
}

}  // namespace tarnwell
