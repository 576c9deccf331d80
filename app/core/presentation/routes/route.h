#pragma once

#include <QString>
#include <any>
#include <functional>

class QWidget;

namespace tarnwell {

class TopLevelBlocs;

// One entry of the route table: its name, location, the screen it builds from the navigation's
// extra argument and the root view's state holders (none without a root view), and the screen
// name and event it records, if any.
struct Route {
    QString name;
    QString location;
    QString screenName;
    QString eventName;
    std::function<QWidget*(const std::any& extra, TopLevelBlocs* blocs)> build;

    bool recordsScreen() const { return !screenName.isEmpty(); }
};

}  // namespace tarnwell
