#pragma once

#include <vector>

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// An enumeration setting that always answers: a text that is exactly (case-sensitively) the
// name of one of the recognised values gives that value, any other present value the
// fallback. The entry's default applies only when the value is absent.
template <typename Enum>
class FallbackEnumPropertyEntry : public PropertyEntry<Enum> {
public:
    std::optional<Enum> checkValueOtherTypes(const Value& value) const override {
        if (const QString* text = value.asText()) {
            for (Enum candidate : recognised_) {
                if (*text == enumName(candidate)) {
                    return candidate;
                }
            }
        }
        return fallback_;
    }

protected:
    FallbackEnumPropertyEntry(QString name, std::optional<Enum> defaultValue,
                              std::vector<Enum> recognised, Enum fallback)
        : PropertyEntry<Enum>(std::move(name), std::move(defaultValue)),
          recognised_(std::move(recognised)),
          fallback_(fallback) {}

private:
    std::vector<Enum> recognised_;
    Enum fallback_;
};

}  // namespace quillmere
