/*
 * Runs a repeater: which instances exist, which are open, and what may be added or removed.
 * fromRegistry reuses the model kept in the registry or builds one from headings through create,
 * which binds the callbacks and then stores it. addIndex and deleteIndex change the instance list
 * inside setState and use the callbacks for display positions. An instance's number is part of its
 * stored keys and stays fixed, while its childIndex is its place on display and moves when others
 * go. The map and JSON forms leave out the callbacks.
 */
#include "quillmere/src/registry/repeater_state.h"

#include <algorithm>
#include <stdexcept>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

const QString kCanDeleteDefaults = QStringLiteral("canDeleteDefaults");
const QString kMaxCount = QStringLiteral("maxCount");
const QString kDefaultCount = QStringLiteral("defaultCount");
const QString kRemoveButtonCaption = QStringLiteral("removeButtonCaption");
const QString kShowRemoveButton = QStringLiteral("showRemoveButton");
const QString kRemoveMessage = QStringLiteral("removeMessage");
const QString kField = QStringLiteral("field");
const QString kInstanceConfiguration = QStringLiteral("instanceConfiguration");
const QString kAddedHeading = QStringLiteral("Added another heading");

// toMap writes instance numbers as text member names, so 3 comes back from "3". An empty name, a
// word or a number beyond 64 bits throws TypeError instead of becoming instance 0.
qint64 instanceNumber(const QString& memberName) {
    bool isNumber = false;
    const qint64 number = memberName.toLongLong(&isNumber);
    if (!isNumber) {
        throw TypeError(QStringLiteral("Not an instance number: ") + memberName);
    }
    return number;
}

RepeaterInstanceConfiguration readConfiguration(const Value& value) {
    if (const QString* text = value.asText(); text && value.kind() == Value::Kind::text) {
        return RepeaterInstanceConfiguration::fromJson(*text);
    }
    return RepeaterInstanceConfiguration::fromMap(MemberReader::map(value));
}

RepeaterInstanceConfiguration::Map readConfigurations(const ValueMap& map) {
    RepeaterInstanceConfiguration::Map configurations;
    for (const auto& [memberName, member] : map) {
        configurations.emplace_back(instanceNumber(memberName), readConfiguration(member));
    }
    return configurations;
}

// Counts are compared, not numbers: a stored model of two instances fits the set {0, 1} but not
// {0, 1, 2}, and in the second case fromRegistry builds a new model.
bool fitsIndexSet(const RepeaterState& stored, const std::optional<IntegerSet>& indexes) {
    if (!indexes || indexes->isEmpty()) {
        return true;
    }
    const qint64 instances = std::ssize(stored.instanceConfiguration());
    return instances > 0 && instances >= indexes->size();
}

}  // namespace

// The field is copied into field_ and moved into register_. Members are initialised in the order
// of their declaration, so field_ has to be declared before register_, or it would copy an emptied
// field.
RepeaterState::RepeaterState(RegistryField field,
                             RepeaterInstanceConfiguration::Map instanceConfiguration,
                             Settings settings)
    : field_(field),
      instanceConfiguration_(std::move(instanceConfiguration)),
      settings_(std::move(settings)),
      register_(std::move(field)) {
}

std::shared_ptr<RepeaterState> RepeaterState::create(
    RegistryField field, RepeaterInstanceConfiguration::Map instanceConfiguration,
    Settings settings, AddIndexFunction addIndexFunction, DeleteIndexFunction deleteIndexFunction) {
    // The shared pointer must own the object before notifyRegistry, since shared_from_this throws
    // std::bad_weak_ptr without an owner; the constructor could not do this step. Binding first
    // means the model already has its callbacks when it reaches the registry.
    std::shared_ptr<RepeaterState> state(
        new RepeaterState(std::move(field), std::move(instanceConfiguration), std::move(settings)));
    state->bindCallbacks(std::move(addIndexFunction), std::move(deleteIndexFunction));
    state->notifyRegistry();
    return state;
}

std::shared_ptr<RepeaterState> RepeaterState::fromRegistry(AddIndexFunction addIndexFunction,
                                                           DeleteIndexFunction deleteIndexFunction,
                                                           RegistryField field,
                                                           const QStringList& headings,
                                                           Settings settings) {
    const RepeaterRegister stateRegister(field);
    const std::optional<std::shared_ptr<RepeaterState>> stored = stateRegister.getValue();
    std::optional<IntegerSet> indexes = stateRegister.getIndexes();
    // A reused model keeps its own headings and settings, and the ones passed in are ignored. Only
    // the callbacks are replaced.
    if (stored && fitsIndexSet(**stored, indexes)) {
        (*stored)->bindCallbacks(std::move(addIndexFunction), std::move(deleteIndexFunction));
        return *stored;
    }
    // indexes is a copy, so the stored set can go before create uses it. An empty set becomes
    // none, because fromHeadings would otherwise build every instance closed.
    if (indexes && !indexes->isEmpty()) {
        stateRegister.removeIndexes();
    } else {
        indexes.reset();
    }
    return create(std::move(field), RepeaterInstanceConfiguration::fromHeadings(headings, indexes),
                  std::move(settings), std::move(addIndexFunction), std::move(deleteIndexFunction));
}

std::shared_ptr<RepeaterState> RepeaterState::fromMap(const ValueMap& map,
                                                      OvJsonWidgetRegistry& registry) {
    Settings settings{.canDeleteDefaults = MemberReader::boolean(map, kCanDeleteDefaults),
                      .defaultCount = MemberReader::integer(map, kDefaultCount),
                      .maxCount = MemberReader::integer(map, kMaxCount),
                      .removeButtonCaption = MemberReader::text(map, kRemoveButtonCaption),
                      .showRemoveButton = MemberReader::boolean(map, kShowRemoveButton),
                      .removeMessage = MemberReader::text(map, kRemoveMessage)};
    RegistryField field = RegistryField::fromMap(MemberReader::map(map.value(kField)), registry);
    RepeaterInstanceConfiguration::Map configurations =
        readConfigurations(MemberReader::map(map.value(kInstanceConfiguration)));
    // Reading binds no callbacks and does not call notifyRegistry, so getIndexesForFunction can
    // parse a model just to learn its numbers.
    return std::shared_ptr<RepeaterState>(
        new RepeaterState(std::move(field), std::move(configurations), std::move(settings)));
}

std::shared_ptr<RepeaterState> RepeaterState::fromJson(const QString& text,
                                                       OvJsonWidgetRegistry& registry) {
    return fromMap(Serialiser::deSerializeData(text), registry);
}

std::vector<qint64> RepeaterState::indexes() const {
    std::vector<qint64> numbers;
    numbers.reserve(instanceConfiguration_.size());
    for (const auto& [number, configuration] : instanceConfiguration_) {
        numbers.push_back(number);
    }
    return numbers;
}

// Nothing here sorts the entries by number, so all are compared. The start of -1 makes addIndex
// give the first instance of an empty repeater the number 0.
qint64 RepeaterState::lastIndex() const {
    qint64 last = -1;
    for (const auto& [number, configuration] : instanceConfiguration_) {
        last = std::max(last, number);
    }
    return last;
}

// A negative maxCount means no limit. With a maxCount of 3, two instances allow another and three
// do not; addIndex does not ask, so the check is up to its caller.
bool RepeaterState::canAddIndex() const {
    return settings_.maxCount < 0 || std::ssize(instanceConfiguration_) < settings_.maxCount;
}

bool RepeaterState::isValidIndex(qint64 index) const {
    return find(index) != instanceConfiguration_.end();
}

// The test is on the number, not the position: with defaultCount 2 and canDeleteDefaults false,
// instances 0 and 1 stay, and 2 can go.
bool RepeaterState::canDeleteIndex(qint64 index) const {
    return isValidIndex(index) && (index >= settings_.defaultCount || settings_.canDeleteDefaults);
}

qint64 RepeaterState::addIndex() {
    return setState([this] {
        // One above the highest number avoids those in use even when there are gaps: 0 and 2 give
        // 3, where the count would give 2. Without a callback the position is 0.
        const qint64 number = lastIndex() + 1;
        const qint64 position = addIndexFunction_ ? addIndexFunction_(number) : 0;
        instanceConfiguration_.emplace_back(
            number, RepeaterInstanceConfiguration(number, kAddedHeading, true, position));
        return number;
    });
}

bool RepeaterState::deleteIndex(qint64 index) {
    if (!canDeleteIndex(index)) {
        return false;
    }
    setState([this, index] {
        // The position is read before erase makes the iterator invalid. Dropping the field's
        // values matters because a number can return: after 2 is deleted from 0, 1, 2, addIndex
        // hands out 2 again, and old answers would reappear. The callback gets the position from
        // before reindex closes the gap.
        const auto configuration = find(index);
        const qint64 position = configuration->second.childIndex();
        instanceConfiguration_.erase(configuration);
        field_.deleteIndex(index);
        if (deleteIndexFunction_) {
            deleteIndexFunction_(position);
        }
        reindex();
    });
    return true;
}

bool RepeaterState::isExpanded(qint64 index) const {
    const auto configuration = find(index);
    return configuration != instanceConfiguration_.end() && configuration->second.expanded();
}

// An unknown number is an error here, while isExpanded answers false for it.
void RepeaterState::setExpanded(qint64 index, bool expanded) {
    const auto configuration = find(index);
    if (configuration == instanceConfiguration_.end()) {
        throw std::out_of_range("No repeater instance " + std::to_string(index));
    }
    configuration->second = configuration->second.copyWith(expanded);
}

// Numbers stay and positions close up: after 1 is deleted from 0, 1, 2, instance 2 moves to
// position 1.
void RepeaterState::reindex() {
    qint64 position = 0;
    for (auto& [number, configuration] : instanceConfiguration_) {
        configuration = configuration.withChildIndex(position++);
    }
}

void RepeaterState::bindCallbacks(AddIndexFunction addIndexFunction,
                                  DeleteIndexFunction deleteIndexFunction) {
    addIndexFunction_ = std::move(addIndexFunction);
    deleteIndexFunction_ = std::move(deleteIndexFunction);
}

void RepeaterState::notifyRegistry() {
    register_.setValue(shared_from_this());
}

ValueMap RepeaterState::toMap() const {
    ValueMap configurations;
    for (const auto& [number, configuration] : instanceConfiguration_) {
        configurations.insert(QString::number(number), configuration.toMap());
    }
    return {{kCanDeleteDefaults, settings_.canDeleteDefaults},
            {kMaxCount, settings_.maxCount},
            {kDefaultCount, settings_.defaultCount},
            {kRemoveButtonCaption, settings_.removeButtonCaption},
            {kShowRemoveButton, settings_.showRemoveButton},
            {kRemoveMessage, settings_.removeMessage},
            {kField, field_.toMap()},
            {kInstanceConfiguration, configurations}};
}

QString RepeaterState::toJson() const {
    return Serialiser::serialize(toMap());
}

std::optional<Value> RepeaterState::jsonForm() const {
    return toMap();
}

bool RepeaterState::equals(const Value& other) const {
    const auto* state = other.as<RepeaterState>();
    return state && *state == *this;
}

QString RepeaterState::toString() const {
    return QStringLiteral("RepeaterState(") + toJson() + QLatin1Char(')');
}

bool RepeaterState::operator==(const RepeaterState& other) const {
    if (!(field_ == other.field_) || !(settings_ == other.settings_)
        || instanceConfiguration_.size() != other.instanceConfiguration_.size()) {
        return false;
    }
    // The order of instances does not count. The sizes are already equal, so with distinct numbers
    // it is enough to look up each entry of this model in the other.
    return std::ranges::all_of(instanceConfiguration_, [&other](const auto& entry) {
        const auto match = other.find(entry.first);
        return match != other.instanceConfiguration_.end() && match->second == entry.second;
    });
}

RepeaterInstanceConfiguration::Map::iterator RepeaterState::find(qint64 index) {
    return std::ranges::find(instanceConfiguration_, index,
                             &RepeaterInstanceConfiguration::Map::value_type::first);
}

RepeaterInstanceConfiguration::Map::const_iterator RepeaterState::find(qint64 index) const {
    return std::ranges::find(instanceConfiguration_, index,
                             &RepeaterInstanceConfiguration::Map::value_type::first);
}

}  // namespace quillmere
