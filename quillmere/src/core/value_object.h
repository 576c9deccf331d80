#pragma once

#include <QString>
#include <optional>

namespace quillmere {

class Value;

// A typed object in the value store: an answer model, a set of them, or an engine object.
class ValueObject {
public:
    virtual ~ValueObject() = default;

    // What the serialiser writes for the object, itself encoded by the same rules; none for an
    // object that has no JSON form, which the serialiser refuses.
    virtual std::optional<Value> jsonForm() const = 0;
    virtual bool equals(const Value& other) const = 0;
    virtual QString toString() const = 0;
};

}  // namespace quillmere
