#pragma once

#include <QHash>
#include <QString>
#include <any>

#include "quillmere/src/core/value.h"

namespace quillmere {

// What every property entry shares whatever its value type: the setting's name, by which
// entries are equal and hash, and the reading of the setting with its type erased, as a
// factory's set of mixed entries needs it.
class PropertyEntryBase {
public:
    explicit PropertyEntryBase(QString name) : name_(std::move(name)) {}
    virtual ~PropertyEntryBase() = default;

    const QString& name() const { return name_; }

    virtual bool hasDefault() const = 0;
    // Empty when there is no default.
    virtual std::any defaultAsAny() const = 0;
    // pullValueFromMap as a std::any of the entry's type; empty for none.
    virtual std::any pullAnyFromMap(const ValueMap& args) const = 0;

    // Kind and default do not matter.
    friend bool operator==(const PropertyEntryBase& left, const PropertyEntryBase& right) {
        return left.name_ == right.name_;
    }

protected:
    PropertyEntryBase(const PropertyEntryBase&) = default;
    PropertyEntryBase& operator=(const PropertyEntryBase&) = default;

private:
    QString name_;
};

inline size_t qHash(const PropertyEntryBase& entry, size_t seed = 0) {
    return qHash(entry.name(), seed);
}

}  // namespace quillmere
