#pragma once

#include <array>
#include <functional>

namespace tarnwell::service_locator {

struct RegistrationFunction {
    const char* name;
    void (*run)();
};

// Every feature's registration function, in the order start-up calls them.
extern const std::array<RegistrationFunction, 41> kRegistrationFunctions;

// Runs every registration function once, in order; the observer hears of each before it runs.
void init(const std::function<void(const char* name)>& observer = {});

}  // namespace tarnwell::service_locator
