#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

class OptionSelectionSet;

// The chosen option as an answer. A selection equals another with the same value, and also a
// text that equals its value; it hashes as its value.
class OptionSelection final : public ValueObject {
public:
    OptionSelection(QString value, QString text, QString caption = {});

    // Has members value and text.
    static bool looksLikeOne(const ValueMap& map);
    // The compact form sent to the server: the map's value.
    static Value compactValue(const ValueMap& map);

    // value, text and caption; each absent member gives empty text.
    static OptionSelection fromMap(const ValueMap& map);
    // The decoded object, or for text that is not one the selection whose value and text are
    // the text itself (Yes becomes the selection Yes).
    static OptionSelection fromJson(const QString& text);

    // A JSON array read as setFromMap reads a list; none for anything else.
    static std::optional<OptionSelectionSet> setFromJson(const QString& text);
    // Each element a selection's map, or a text read as fromJson reads it (the server form
    // holds the values alone); anything else throws TypeError.
    static OptionSelectionSet setFromMap(const ValueList& list);
    static ValueList setToMap(const OptionSelectionSet& set);
    // Empty text for no set.
    static QString setToJson(const std::optional<OptionSelectionSet>& set);

    const QString& value() const { return value_; }
    const QString& text() const { return text_; }
    const QString& caption() const { return caption_; }

    ValueMap toMap() const;
    QString toJson() const;

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    // {value: a, text: A, caption: }
    QString toString() const override;

    bool operator==(const OptionSelection& other) const { return value_ == other.value_; }

private:
    QString value_;
    QString text_;
    QString caption_;
};

inline size_t qHash(const OptionSelection& selection, size_t seed = 0) {
    return qHash(selection.value(), seed);
}

}  // namespace quillmere
