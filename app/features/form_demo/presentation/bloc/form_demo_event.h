#pragma once

#include <QString>
#include <variant>

namespace tarnwell {

// A demonstration form was chosen.
struct PrepareFormDemoEvent {
    QString name;
};
// "Form Demo" was pressed.
struct PerformFormDemoEvent {};
// The demo page was left.
struct PerformFormDemoDoneEvent {};

using FormDemoEvent =
    std::variant<PrepareFormDemoEvent, PerformFormDemoEvent, PerformFormDemoDoneEvent>;

}  // namespace tarnwell
