/*
 * Finds a repeater's instances under two keys beside its field key: one for the whole model, one
 * for a plain set of instance numbers. As a register it stands for the model;
 * getIndexesForFunction instead works from a full id, prefers the model and falls back on the set.
 * RepeaterState::fromRegistry reads both sources and decides between them.
 */
#include "quillmere/src/registry/repeater_register.h"

#include "quillmere/src/registry/repeater_state.h"

namespace quillmere {

namespace {

const QString kStateEnding = QStringLiteral("^!repeaterState");
const QString kIndexesEnding = QStringLiteral("^!repeaterIndexes");

// The result is present even for a model without instances, so getIndexesForFunction then answers
// an empty set and does not look at the stored index set.
std::optional<IntegerSet> indexesOf(const RepeaterState& state) {
    IntegerSet numbers;
    for (qint64 number : state.indexes()) {
        numbers.insert(number);
    }
    return numbers;
}

// The model in any of its stored forms; none when it cannot be read.
std::shared_ptr<const RepeaterState> storedState(const Value& stored,
                                                 OvJsonWidgetRegistry& registry) {
    // A live model is returned as it is; a map or JSON text is parsed afresh on each call, and the
    // result is not written back here.
    if (std::shared_ptr<const RepeaterState> state = stored.shared<RepeaterState>()) {
        return state;
    }
    try {
        if (const ValueMap* map = stored.asMap()) {
            return RepeaterState::fromMap(*map, registry);
        }
        if (const QString* text = stored.asText(); text && stored.kind() == Value::Kind::text) {
            return RepeaterState::fromJson(*text, registry);
        }
    } catch (const std::exception&) {
        // An unreadable model counts as none; the index set may still tell the numbers.
    }
    return nullptr;
}

}  // namespace

RepeaterRegister::RepeaterRegister(RegistryField field)
    : PropertyRegister<std::shared_ptr<RepeaterState>>(std::move(field), QString()) {
}

QString RepeaterRegister::repeaterKey(const QString& fullId) {
    return fullId + kStateEnding;
}

QString RepeaterRegister::repeaterIndexesKey(const QString& fullId) {
    return fullId + kIndexesEnding;
}

std::optional<IntegerSet> RepeaterRegister::getIndexesForFunction(OvJsonWidgetRegistry& registry,
                                                                  const QString& fullId) {
    if (const auto state = storedState(registry.getValue(repeaterKey(fullId)), registry)) {
        return indexesOf(*state);
    }
    return readIndexSet(registry.getValue(repeaterIndexesKey(fullId)));
}

std::optional<IntegerSet> RepeaterRegister::readIndexSet(const Value& value) {
    if (const auto* set = value.as<IntegerSet>()) {
        return *set;
    }
    const ValueList* list = value.asList();
    if (!list) {
        return std::nullopt;
    }
    IntegerSet numbers;
    // Members that are not whole numbers are skipped: 0, "x", 2 gives {0, 2}. An empty list gives
    // an empty set, not none.
    for (const Value& member : *list) {
        if (const qint64* number = member.asInteger()) {
            numbers.insert(*number);
        }
    }
    return numbers;
}

QString RepeaterRegister::key() const {
    return repeaterKey(field().fieldId());
}

// Looks at the stored set alone, not at the model, because fromRegistry has to weigh the one
// against the other.
std::optional<IntegerSet> RepeaterRegister::getIndexes() const {
    return readIndexSet(registry().getValue(repeaterIndexesKey(field().fieldId())));
}

void RepeaterRegister::removeIndexes() const {
    registry().removeValue(repeaterIndexesKey(field().fieldId()));
}

// A pointer goes in because std::any copies what it is given; RepeaterState::fromMap needs a
// registry to rebuild the model's field.
std::any RepeaterRegister::converterParameter() const {
    return &registry();
}

}  // namespace quillmere
