/*
 * Runs the checks in the order they were given, stops at the first message worth showing, and
 * writes them out in that same order.
 */
#include "quillmere/src/validators/value_validators.h"

namespace quillmere {

ValueValidators::ValueValidators(std::vector<Member> validators)
    : validators_(std::move(validators)) {
}

std::optional<QString> ValueValidators::validate(const QString& label,
                                                 const std::optional<QString>& value) const {
    for (const Member& validator : validators_) {
        std::optional<QString> message = validator->validate(label, value);
        // A check that fails with an empty message does not end the loop, so a later one can still
        // report.
        if (message && !message->isEmpty()) {
            return message;
        }
    }
    return std::nullopt;
}

ValueList ValueValidators::toJson() const {
    ValueList list;
    list.reserve(validators_.size());
    for (const Member& validator : validators_) {
        list.emplace_back(validator->toJson());
    }
    return list;
}

}  // namespace quillmere
