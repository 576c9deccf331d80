#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quillmere {

class Value;

// A JSON object's members in the value model: text keys in insertion order. Replacing a member
// keeps its place, as the stored forms and the server form keep their order.
class ValueMap {
public:
    using Entry = std::pair<QString, Value>;
    using const_iterator = std::vector<Entry>::const_iterator;

    ValueMap();
    ValueMap(std::initializer_list<Entry> entries);
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(const ValueMap& other);
    ValueMap& operator=(ValueMap&& other) noexcept;
    ~ValueMap();

    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool contains(const QString& key) const { return index_.contains(key); }
    QStringList keys() const;

    // The member under the key, or none.
    const Value* find(const QString& key) const;
    Value* find(const QString& key);
    // The member under the key; null when there is none.
    Value value(const QString& key) const;
    // The member under the key, made null first when there is none.
    Value& operator[](const QString& key);

    void insert(const QString& key, Value value);
    bool remove(const QString& key);

    const_iterator begin() const;
    const_iterator end() const;

    // The same keys with equal members, in any order.
    bool operator==(const ValueMap& other) const;

private:
    // Takes a deep value apart member by member as it is destroyed.
    friend class Value;

    void reindex();

    std::vector<Entry> entries_;
    QHash<QString, qsizetype> index_;
};

}  // namespace quillmere
