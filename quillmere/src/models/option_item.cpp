/*
 * Reads option items from loosely typed maps and writes them as maps, JSON text and display text.
 * The JSON form is the text from toJson, not the map, so the two outputs differ in kind. Equality
 * goes by value alone and ignores the flags.
 */
#include "quillmere/src/models/option_item.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

// The arg call in toString takes texts only, so flags are spelled out first.
QString flagText(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

bool readFlag(const ValueMap& map, const QString& key) {
    const Value member = map.value(key);
    // An explicit null counts as absent and gives true.
    if (member.isNull()) {
        return true;
    }
    // Comparing the text form lets a boolean and a word share one path: YES gives true, 1 gives
    // false.
    const QString text = member.toText().toLower();
    return text == QLatin1String("true") || text == QLatin1String("yes");
}

}  // namespace

OptionItem::OptionItem(QString value, QString text, bool enabled, bool visible)
    : value_(std::move(value)), text_(std::move(text)), enabled_(enabled), visible_(visible) {
}

OptionItem OptionItem::fromDynamic(const ValueMap& map) {
    return OptionItem(MemberReader::textOrEmpty(map, QStringLiteral("value")),
                      MemberReader::textOrEmpty(map, QStringLiteral("text")),
                      readFlag(map, QStringLiteral("enabled")),
                      readFlag(map, QStringLiteral("visible")));
}

ValueMap OptionItem::toMap() const {
    return {{QStringLiteral("value"), value_},
            {QStringLiteral("text"), text_},
            {QStringLiteral("enabled"), enabled_},
            {QStringLiteral("visible"), visible_}};
}

QString OptionItem::toJson() const {
    return Serialiser::serialize(toMap());
}

std::optional<Value> OptionItem::jsonForm() const {
    return toJson();
}

bool OptionItem::equals(const Value& other) const {
    const auto* item = other.as<OptionItem>();
    return item && *item == *this;
}

QString OptionItem::toString() const {
    return QStringLiteral("OptionItem(value: %1, text: %2, enabled: %3, visible: %4)")
        .arg(value_, text_, flagText(enabled_), flagText(visible_));
}

}  // namespace quillmere
