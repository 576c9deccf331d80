/*
 * Turns the JSON arguments of a call into window options, or into the message of the first fault
 * met. Small readers take one field each: an absent field gives the fallback, an unsuitable one
 * throws BadArgument through refuse. read calls them in a fixed order, and fromJson, the one way
 * in, turns that exception into the unexpected value.
 */
#include "detached_web_window_options.h"

namespace tarnwell::plugins {

namespace {

struct BadArgument {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw BadArgument{std::move(message)};
}

// The range is checked as long long before the value narrows to int, so 4294967297 is refused
// rather than wrapping to 1. An explicit null counts as present and is refused.
int integerOr(const channel::Json& arguments, const char* name, int fallback, int minimum) {
    if (!arguments.contains(name)) {
        return fallback;
    }
    const channel::Json& value = arguments[name];
    if (!value.is_number_integer() || value.get<long long>() < minimum
        || value.get<long long>() > 100000) {
        refuse(std::string("\"") + name + "\" must be an integer from " + std::to_string(minimum));
    }
    return value.get<int>();
}

bool flagOr(const channel::Json& arguments, const char* name, bool fallback) {
    if (!arguments.contains(name)) {
        return fallback;
    }
    if (!arguments[name].is_boolean()) {
        refuse(std::string("\"") + name + "\" must be true or false");
    }
    return arguments[name].get<bool>();
}

// An optional text may be absent or empty; a required one may be neither. A value of another type
// is refused in both cases.
QString text(const channel::Json& arguments, const char* name, bool required) {
    if (!arguments.contains(name)) {
        if (required) {
            refuse(std::string("A text \"") + name + "\" is required");
        }
        return {};
    }
    if (!arguments[name].is_string()
        || (required && arguments[name].get_ref<const std::string&>().empty())) {
        refuse(std::string("\"") + name + "\" must be a" + (required ? " non-empty" : "")
               + " text");
    }
    return QString::fromStdString(arguments[name].get<std::string>());
}

DetachedWebWindowOptions read(const channel::Json& arguments) {
    if (!arguments.is_object()) {
        refuse("The arguments must be an object");
    }
    DetachedWebWindowOptions options;
    // The defaults of the struct serve as the fallbacks, so {"width": 800} keeps the height at
    // 720.
    options.width = integerOr(arguments, "width", options.width, 1);
    options.height = integerOr(arguments, "height", options.height, 1);
    options.x = integerOr(arguments, "x", options.x, -100000);
    options.y = integerOr(arguments, "y", options.y, -100000);
    options.applyPositionAndSize =
        flagOr(arguments, "applyPositionAndSize", options.applyPositionAndSize);
    options.maximised = flagOr(arguments, "maximised", options.maximised);
    options.title = text(arguments, "title", false);
    options.titleBarHeight = integerOr(arguments, "titleBarHeight", options.titleBarHeight, 0);
    options.titleBarTopPadding =
        integerOr(arguments, "titleBarTopPadding", options.titleBarTopPadding, 0);
    options.userDataFolder = text(arguments, "userDataFolder", true);
    // Strict mode leaves a malformed address invalid instead of repairing it. The host is tested
    // as well because a relative address such as "callback" is valid but has none.
    options.redirectUrl = QUrl(text(arguments, "redirectUrl", true), QUrl::StrictMode);
    if (!options.redirectUrl.isValid() || options.redirectUrl.host().isEmpty()) {
        refuse("\"redirectUrl\" must be an absolute address");
    }
    return options;
}

}  // namespace

std::expected<DetachedWebWindowOptions, std::string> DetachedWebWindowOptions::fromJson(
    const channel::Json& arguments) {
    try {
        return read(arguments);
    } catch (const BadArgument& bad) {
        return std::unexpected(bad.message);
    }
}

}  // namespace tarnwell::plugins
