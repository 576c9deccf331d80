#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

class LookupEntrySet;

// One record found by a local lookup in the application's reference data. Entries of any kind
// are equal, and hash alike, by id; only the base fields are stored with an answer.
class LookupEntry : public ValueObject {
public:
    LookupEntry(qint64 id, QString name, QString summary,
                std::optional<ValueMap> details = std::nullopt);

    // Has members id, name and summary.
    static bool looksLikeOne(const ValueMap& map);
    // The compact form sent to the server: the map's id.
    static Value compact(const ValueMap& map);

    // id must be a whole number; name and summary absent give empty text, details absent an
    // empty map.
    static LookupEntry fromMap(const ValueMap& map);
    static LookupEntry fromJson(const QString& text);
    // The text read as a whole number is the id, and the text itself name and summary; text
    // that is no whole number throws TypeError.
    static LookupEntry fromString(const QString& text);
    // The entry known only by its id, as the server form holds it: the id's text is its name
    // and summary.
    static LookupEntry fromId(qint64 id);

    // A JSON array read as setFromMap reads a list; none for anything else.
    static std::optional<LookupEntrySet> setFromJson(const QString& text);
    // Each element an entry's map or a whole number read as fromId; anything else throws
    // TypeError.
    static LookupEntrySet setFromMap(const ValueList& list);
    static ValueList setToMap(const LookupEntrySet& set);
    // Empty text for no set.
    static QString setToJson(const std::optional<LookupEntrySet>& set);

    qint64 id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& summary() const { return summary_; }
    const std::optional<ValueMap>& details() const { return details_; }

    // Whether the entry says no more than its id, as fromId gives it: its record is still to be
    // looked up.
    bool isIdOnly() const;

    // The text a lookup question shows for the entry.
    virtual QString displayName() const { return name_; }

    // id, name, summary, details.
    ValueMap toMap() const;
    QString toJson() const;

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    // {id: 7, name: Kauri, summary: Agathis australis}
    QString toString() const override;

    bool operator==(const LookupEntry& other) const { return id_ == other.id_; }

private:
    qint64 id_;
    QString name_;
    QString summary_;
    std::optional<ValueMap> details_;
};

inline size_t qHash(const LookupEntry& entry, size_t seed = 0) {
    return ::qHash(entry.id(), seed);
}

}  // namespace quillmere
