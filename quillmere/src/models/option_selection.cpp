/*
 * Reads chosen options from maps, JSON or plain text, and writes selections and sets back. Text is
 * decoded first and then passes through fromMap, with a fallback that treats undecodable text as
 * the option itself. Set reading accepts full maps and bare values in the same list. Equality goes
 * by value, so text and caption never tell two selections apart.
 */
#include "quillmere/src/models/option_selection.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

OptionSelection::OptionSelection(QString value, QString text, QString caption)
    : value_(std::move(value)), text_(std::move(text)), caption_(std::move(caption)) {
}

bool OptionSelection::looksLikeOne(const ValueMap& map) {
    return map.contains(QStringLiteral("value")) && map.contains(QStringLiteral("text"));
}

Value OptionSelection::compactValue(const ValueMap& map) {
    return map.value(QStringLiteral("value"));
}

OptionSelection OptionSelection::fromMap(const ValueMap& map) {
    return OptionSelection(MemberReader::textOrEmpty(map, QStringLiteral("value")),
                           MemberReader::textOrEmpty(map, QStringLiteral("text")),
                           MemberReader::textOrEmpty(map, QStringLiteral("caption")));
}

OptionSelection OptionSelection::fromJson(const QString& text) {
    // The fallback has no caption member, so fromMap leaves the caption empty: Yes gives value
    // Yes, text Yes and no caption.
    const ValueMap plain{{QStringLiteral("value"), text}, {QStringLiteral("text"), text}};
    return fromMap(Serialiser::deSerializeData(text, plain));
}

std::optional<OptionSelectionSet> OptionSelection::setFromJson(const QString& text) {
    const std::optional<Value> decoded = Serialiser::deSerialize(text);
    // The first test covers text that gave no value, and must come before the second, which looks
    // inside it.
    if (!decoded || !decoded->asList()) {
        return std::nullopt;
    }
    return setFromMap(*decoded->asList());
}

OptionSelectionSet OptionSelection::setFromMap(const ValueList& list) {
    OptionSelectionSet set;
    for (const Value& element : list) {
        // The server form holds each selection as its value alone.
        if (const QString* text = element.asText()) {
            // Going through fromJson means that a text holding the JSON of an object is read as
            // that object, not as a bare value.
            set.insert(fromJson(*text));
        } else {
            set.insert(fromMap(MemberReader::map(element)));
        }
    }
    return set;
}

ValueList OptionSelection::setToMap(const OptionSelectionSet& set) {
    ValueList maps;
    for (const OptionSelection& selection : set) {
        maps.emplace_back(selection.toMap());
    }
    return maps;
}

QString OptionSelection::setToJson(const std::optional<OptionSelectionSet>& set) {
    return set ? Serialiser::serialize(setToMap(*set)) : QString();
}

ValueMap OptionSelection::toMap() const {
    return {{QStringLiteral("value"), value_},
            {QStringLiteral("text"), text_},
            {QStringLiteral("caption"), caption_}};
}

QString OptionSelection::toJson() const {
    return Serialiser::serialize(toMap());
}

std::optional<Value> OptionSelection::jsonForm() const {
    return toMap();
}

bool OptionSelection::equals(const Value& other) const {
    // Another selection is tried first; only then is the other side taken as text. The text must
    // match the value exactly, case included: for value a, the text a is equal and A is not.
    if (const auto* selection = other.as<OptionSelection>()) {
        return *selection == *this;
    }
    const QString* text = other.asText();
    return text && *text == value_;
}

QString OptionSelection::toString() const {
    // All three texts go into one arg call, so a percent sign and digit inside a value is left as
    // it stands.
    return QStringLiteral("{value: %1, text: %2, caption: %3}").arg(value_, text_, caption_);
}

}  // namespace quillmere
