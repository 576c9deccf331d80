#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "quillmere/src/global/register_service_locators.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere::testing {

// Delivers the change events queued so far, and those they cause.
inline void deliverEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Every change event of a registry, as delivered.
class EventRecorder {
public:
    explicit EventRecorder(OvJsonWidgetRegistry& registry)
        : subscription_(registry.subscribe(
            [this](const ValueChangeEvent& event) { events.push_back(event); })) {}

    std::vector<QString> keys() const {
        std::vector<QString> result;
        for (const ValueChangeEvent& event : events) {
            result.push_back(event.key);
        }
        return result;
    }

    std::vector<ValueChangeEvent> events;

private:
    ChangeSubscription subscription_;
};

// A form registry as the facade makes one, with the engine's services registered.
class RegistryFixture : public ::testing::Test {
protected:
    RegistryFixture() {
        registerServiceLocators();
        registry = OvJsonWidgetRegistry::custom()->copyWith({});
    }

    std::shared_ptr<OvJsonWidgetRegistry> registry;
};

}  // namespace quillmere::testing
