#pragma once

#include <QWidget>
#include <functional>

namespace tarnwell {

// Builds a view; a build that throws gives the error card in its place, so one broken view
// never takes the rest of the screen with it.
class ViewBuilder {
public:
    static QWidget* build(const std::function<QWidget*()>& factory);
};

}  // namespace tarnwell
