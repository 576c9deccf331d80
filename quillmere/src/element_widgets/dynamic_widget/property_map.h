#pragma once

#include <QString>
#include <any>
#include <map>
#include <optional>
#include <stdexcept>

namespace quillmere {

// An element's settings as its factory read them: name to a value of the entry's type. Names
// whose value came out as none are absent.
using PropertyMap = std::map<QString, std::any>;

// A property model cannot be made from the map: a setting holds a value of the wrong type.
class PropertyModelError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reading of a property map, as the models' constructors need it.
class PropertyMapReader {
public:
    // The value of the key, which must be present and of type T; else PropertyModelError.
    template <typename T>
    static T required(const PropertyMap& map, const QString& key) {
        std::optional<T> value = optional<T>(map, key);
        if (!value) {
            throw PropertyModelError("The setting " + key.toStdString() + " is missing");
        }
        return std::move(*value);
    }

    // None when absent; PropertyModelError when present with another type.
    template <typename T>
    static std::optional<T> optional(const PropertyMap& map, const QString& key) {
        const auto found = map.find(key);
        if (found == map.end() || !found->second.has_value()) {
            return std::nullopt;
        }
        if (const T* typed = std::any_cast<T>(&found->second)) {
            return *typed;
        }
        throw PropertyModelError("The setting " + key.toStdString()
                                 + " holds a value of the wrong type");
    }
};

}  // namespace quillmere
