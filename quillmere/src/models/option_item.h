#pragma once

#include <QHash>
#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// One choice offered by an option question. Items are equal, and hash alike, by value alone,
// so a set holds one item per value.
class OptionItem final : public ValueObject {
public:
    OptionItem(QString value, QString text, bool enabled = true, bool visible = true);

    // value and text as texts (absent: empty); enabled and visible true when their text form is
    // "true" or "yes" in any case, false for any other, true when absent.
    static OptionItem fromDynamic(const ValueMap& map);

    const QString& value() const { return value_; }
    const QString& text() const { return text_; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }

    ValueMap toMap() const;
    // The JSON text of toMap; so the serialiser writes an item as a JSON string.
    QString toJson() const;

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    // OptionItem(value: a, text: A, enabled: true, visible: true)
    QString toString() const override;

    bool operator==(const OptionItem& other) const { return value_ == other.value_; }

private:
    QString value_;
    QString text_;
    bool enabled_;
    bool visible_;
};

inline size_t qHash(const OptionItem& item, size_t seed = 0) {
    return qHash(item.value(), seed);
}

}  // namespace quillmere
