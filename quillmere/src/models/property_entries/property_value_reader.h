#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"
#include "quillmere/src/models/property_entries/held_value.h"
#include "quillmere/src/registry/converters/stored_value.h"

namespace quillmere {

template <typename T>
concept ValueModelType = std::same_as<T, QString> || std::same_as<T, bool> || std::
    same_as<T, qint64> || std::same_as<T, double> || std::same_as<T, DateTime> || std::same_as<
        T, TimeOfDay> || std::same_as<T, Value>;

// Whether a value already is of a setting's type, and that value if so. Types of the value
// model are read as the value store reads them; any other type only from a HeldValue.
template <typename T>
struct PropertyValueReader {
    static std::optional<T> read(const Value& value) {
        const auto* held = value.as<HeldValue<T>>();
        return held ? std::optional<T>(held->value()) : std::nullopt;
    }
};

template <ValueModelType T>
struct PropertyValueReader<T> {
    static std::optional<T> read(const Value& value) { return StoredValue<T>::read(value); }
};

// A callback setting also takes the callable that a definition's expression gives (such as
// ${printForm()}); a failure while it runs is a warning on the engine console.
template <>
struct PropertyValueReader<std::function<void()>> {
    static std::optional<std::function<void()>> read(const Value& value) {
        if (const auto* held = value.as<HeldValue<std::function<void()>>>()) {
            return held->value();
        }
        if (!value.as<CallableValue>()) {
            return std::nullopt;
        }
        return [value] {
            try {
                value.as<CallableValue>()->call();
            } catch (const std::exception& error) {
                EngineConsole::print(QStringLiteral("Warning: ") + QString::fromUtf8(error.what()));
            }
        };
    }
};

// A callback of one text (a field's onChanged) likewise, the callable given the text as its one
// argument.
template <>
struct PropertyValueReader<std::function<void(const QString&)>> {
    static std::optional<std::function<void(const QString&)>> read(const Value& value) {
        if (const auto* held = value.as<HeldValue<std::function<void(const QString&)>>>()) {
            return held->value();
        }
        if (!value.as<CallableValue>()) {
            return std::nullopt;
        }
        return [value](const QString& text) {
            try {
                value.as<CallableValue>()->call({Value(text)});
            } catch (const std::exception& error) {
                EngineConsole::print(QStringLiteral("Warning: ") + QString::fromUtf8(error.what()));
            }
        };
    }
};

}  // namespace quillmere
