/*
 * Turns a JSON object of changes into a new set of switches, and a set back into JSON. Helpers
 * report a bad value by throwing InvalidSwitch, which merged() catches and returns as an error
 * text, so that exception does not leave this code. Changes are applied to a copy, so a refusal
 * halfway leaves the caller's current switches as they were.
 */
#include "identity_switches.h"

#include <algorithm>
#include <array>

namespace tarnwell::devserver {

namespace {

constexpr std::array knownSwitchFields{"mode", "expiresIn", "expiresInForm", "account"};

struct InvalidSwitch {
    std::string message;
};

[[noreturn]] void refuseSwitch(std::string message) {
    throw InvalidSwitch{std::move(message)};
}

// The field must be present: indexing a const JSON object with a missing key is undefined, so
// apply() tests contains() first.
std::string textField(const Json& changes, const char* field) {
    if (!changes[field].is_string()) {
        refuseSwitch(std::string("identity switch '") + field + "' must be a string");
    }
    return changes[field].get<std::string>();
}

IdentitySwitches::Mode modeNamed(const std::string& name) {
    if (name == "automatic") {
        return IdentitySwitches::Mode::Automatic;
    }
    if (name == "decline") {
        return IdentitySwitches::Mode::Decline;
    }
    refuseSwitch("identity switch 'mode' must be \"automatic\" or \"decline\"");
}

IdentitySwitches::ExpiresInForm formNamed(const std::string& name) {
    if (name == "number") {
        return IdentitySwitches::ExpiresInForm::Number;
    }
    if (name == "text") {
        return IdentitySwitches::ExpiresInForm::Text;
    }
    if (name == "absent") {
        return IdentitySwitches::ExpiresInForm::Absent;
    }
    refuseSwitch("identity switch 'expiresInForm' must be \"number\", \"text\" or \"absent\"");
}

// Null clears the account and brings the sample user back, whereas leaving the field out of the
// changes keeps the account already set.
std::optional<IdentitySwitches::Account> accountOf(const Json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_object()) {
        refuseSwitch("identity switch 'account' must be an object or null");
    }
    for (const char* field : {"oid", "name", "email"}) {
        if (!value.contains(field) || !value[field].is_string() || value[field].empty()) {
            refuseSwitch(std::string("identity switch 'account' needs a text '") + field + "'");
        }
    }
    return IdentitySwitches::Account{value["oid"].get<std::string>(),
                                     value["name"].get<std::string>(),
                                     value["email"].get<std::string>()};
}

// Takes the switches by value and overwrites only the named ones: {"expiresIn": 60} over a
// declining set gives one that still declines, with a lifetime of 60.
IdentitySwitches apply(IdentitySwitches switches, const Json& changes) {
    if (!changes.is_object()) {
        refuseSwitch("identity switches must be a JSON object");
    }
    // Names are checked before any value is read, so a misspelt switch is refused instead of being
    // silently ignored.
    for (const auto& [key, value] : changes.items()) {
        if (std::ranges::find(knownSwitchFields, key) == knownSwitchFields.end()) {
            refuseSwitch("unknown identity switch '" + key + "'");
        }
    }
    if (changes.contains("mode")) {
        switches.mode = modeNamed(textField(changes, "mode"));
    }
    if (changes.contains("expiresIn")) {
        // Both "3600" and 3600.0 are refused. Zero and negative numbers pass, and give tokens that
        // have expired on issue.
        if (!changes["expiresIn"].is_number_integer()) {
            refuseSwitch("identity switch 'expiresIn' must be an integer");
        }
        switches.expiresIn = changes["expiresIn"].get<int>();
    }
    if (changes.contains("expiresInForm")) {
        switches.expiresInForm = formNamed(textField(changes, "expiresInForm"));
    }
    if (changes.contains("account")) {
        switches.account = accountOf(changes["account"]);
    }
    return switches;
}

const char* nameOf(IdentitySwitches::Mode mode) {
    return mode == IdentitySwitches::Mode::Decline ? "decline" : "automatic";
}

const char* nameOf(IdentitySwitches::ExpiresInForm form) {
    switch (form) {
        case IdentitySwitches::ExpiresInForm::Text:
            return "text";
        case IdentitySwitches::ExpiresInForm::Absent:
            return "absent";
        // Number leaves the switch for the return below, which gives the function a result on
        // every path.
        case IdentitySwitches::ExpiresInForm::Number:
            break;
    }
    return "number";
}

}  // namespace

std::expected<IdentitySwitches, std::string> IdentitySwitches::merged(
    const IdentitySwitches& current, const Json& changes) {
    try {
        return apply(current, changes);
    } catch (const InvalidSwitch& invalid) {
        return std::unexpected(invalid.message);
    }
}

Json IdentitySwitches::toJson() const {
    Json json{
        {"mode", nameOf(mode)}, {"expiresIn", expiresIn}, {"expiresInForm", nameOf(expiresInForm)}};
    // An unset account is left out, not written as null.
    if (account) {
        json["account"] =
            Json{{"oid", account->oid}, {"name", account->name}, {"email", account->email}};
    }
    return json;
}

}  // namespace tarnwell::devserver
