/*
 * Reads the counter's bounds and callback out of the property map once, at construction, and
 * writes them back to JSON on top of the base class's entries. Both bounds must be in the map,
 * while the callback may be missing.
 */
#include "quillmere/src/element_widgets/counter/counter_property.h"

namespace quillmere {

CounterProperty::CounterProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minAmount_(PropertyMapReader::required<qint64>(map, QStringLiteral("minAmount"))),
      maxAmount_(PropertyMapReader::required<qint64>(map, QStringLiteral("maxAmount"))),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

QString CounterProperty::typeName() const {
    return QStringLiteral("counter");
}

ValueMap CounterProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    json.insert(QStringLiteral("minAmount"), minAmount_);
    json.insert(QStringLiteral("maxAmount"), maxAmount_);
    // Without a callback the key is left out altogether instead of being written as null.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
