/*
 * Stores the has-leading flag as a dynamic property on a scope widget, where views below find it
 * by walking up their parents.
 */
#include "menu_config.h"

#include <QVariant>
#include <QWidget>

namespace tarnwell {

namespace {

const char* const kHasLeading = "tarnwellMenuHasLeading";

}  // namespace

void MenuConfig::set(QWidget* scope, bool hasLeading) {
    scope->setProperty(kHasLeading, hasLeading);
}

bool MenuConfig::of(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        const QVariant flag = at->property(kHasLeading);
        // An unset property reads as an invalid QVariant, so a stored false still ends the search.
        if (flag.isValid()) {
            return flag.toBool();
        }
    }
    return false;
}

bool MenuConfig::menuHasLeading(const std::vector<PullDownMenuItem>&) {
    return false;
}

}  // namespace tarnwell
