/*
 * Builds lookup entries from maps, JSON, plain text or bare ids, and turns single entries and
 * whole sets back into lists and JSON text. The JSON readers decode first and then hand over to
 * the map readers, so the member rules sit in fromMap and setFromMap. Writing runs the same way
 * through toMap. Equality looks at the id alone, so entries that differ in name or details still
 * compare equal.
 */
#include "quillmere/src/models/lookup_entry.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "quillmere/src/serialisation/value_reviver.h"

namespace quillmere {

LookupEntry::LookupEntry(qint64 id, QString name, QString summary, std::optional<ValueMap> details)
    : id_(id), name_(std::move(name)), summary_(std::move(summary)), details_(std::move(details)) {
}

bool LookupEntry::looksLikeOne(const ValueMap& map) {
    return map.contains(QStringLiteral("id")) && map.contains(QStringLiteral("name"))
           && map.contains(QStringLiteral("summary"));
}

Value LookupEntry::compact(const ValueMap& map) {
    return map.value(QStringLiteral("id"));
}

LookupEntry LookupEntry::fromMap(const ValueMap& map) {
    const Value details = map.value(QStringLiteral("details"));
    return LookupEntry(MemberReader::integer(map, QStringLiteral("id")),
                       MemberReader::textOrEmpty(map, QStringLiteral("name")),
                       MemberReader::textOrEmpty(map, QStringLiteral("summary")),
                       details.isNull() ? ValueMap() : MemberReader::map(details));
}

LookupEntry LookupEntry::fromJson(const QString& text) {
    return fromMap(Serialiser::deSerializeData(text));
}

LookupEntry LookupEntry::fromId(qint64 id) {
    const QString text = QString::number(id);
    return LookupEntry(id, text, text);
}

bool LookupEntry::isIdOnly() const {
    // Judges by the texts alone: id 7 counts when name and summary are both 7, whatever details
    // holds.
    return name_ == QString::number(id_) && summary_ == name_;
}

LookupEntry LookupEntry::fromString(const QString& text) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    // Both tests are needed: ok also turns false for digits beyond 64 bits, such as
    // 9223372036854775808.
    if (!ValueReviver::isWholeNumber(text) || !ok) {
        throw TypeError(QStringLiteral("Not a whole number: %1").arg(text));
    }
    return LookupEntry(id, text, text);
}

std::optional<LookupEntrySet> LookupEntry::setFromJson(const QString& text) {
    const std::optional<Value> decoded = Serialiser::deSerialize(text);
    if (!decoded || !decoded->asList()) {
        return std::nullopt;
    }
    return setFromMap(*decoded->asList());
}

LookupEntrySet LookupEntry::setFromMap(const ValueList& list) {
    LookupEntrySet set;
    for (const Value& element : list) {
        // The server form holds each entry as its id alone.
        if (const qint64* id = element.asInteger()) {
            // The integer 7 becomes an entry named 7, which isIdOnly later recognises.
            set.add(fromId(*id));
        } else {
            set.add(fromMap(MemberReader::map(element)));
        }
    }
    return set;
}

ValueList LookupEntry::setToMap(const LookupEntrySet& set) {
    ValueList maps;
    for (const auto& entry : set) {
        maps.emplace_back(entry->toMap());
    }
    return maps;
}

QString LookupEntry::setToJson(const std::optional<LookupEntrySet>& set) {
    return set ? Serialiser::serialize(setToMap(*set)) : QString();
}

ValueMap LookupEntry::toMap() const {
    // The details member is written even when there are none, as a null; fromMap reads that null
    // back as an empty map, so the two states merge after a round trip.
    return {{QStringLiteral("id"), id_},
            {QStringLiteral("name"), name_},
            {QStringLiteral("summary"), summary_},
            {QStringLiteral("details"), details_ ? Value(*details_) : Value()}};
}

QString LookupEntry::toJson() const {
    return Serialiser::serialize(toMap());
}

std::optional<Value> LookupEntry::jsonForm() const {
    return toMap();
}

bool LookupEntry::equals(const Value& other) const {
    const auto* entry = other.as<LookupEntry>();
    return entry && *entry == *this;
}

QString LookupEntry::toString() const {
    // One arg call with three texts fills all places in a single pass, so a name that contains %3
    // is not substituted again. The id is made a text first for that reason.
    return QStringLiteral("{id: %1, name: %2, summary: %3}")
        .arg(QString::number(id_), name_, summary_);
}

}  // namespace quillmere
