/*
 * Holds one repeater instance as a value that is changed by making a copy, and reads and writes it
 * as a map or JSON text. fromJson decodes and hands over to fromMap; toJson goes through toMap.
 * RepeaterState builds its first instances with fromHeadings and replaces entries with the results
 * of copyWith and withChildIndex.
 */
#include "quillmere/src/registry/repeater_instance_configuration.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

const QString kIndex = QStringLiteral("index");
const QString kHeading = QStringLiteral("heading");
const QString kExpanded = QStringLiteral("expanded");
const QString kChildIndex = QStringLiteral("childIndex");

// The cast drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2; null, which also
// stands for an absent member, gives 0.
qint64 truncatedIndex(const Value& index) {
    if (index.isNull()) {
        return 0;
    }
    if (const qint64* whole = index.asInteger()) {
        return *whole;
    }
    return static_cast<qint64>(MemberReader::decimal(index));
}

}  // namespace

RepeaterInstanceConfiguration::RepeaterInstanceConfiguration(qint64 index, QString heading,
                                                             bool expanded, qint64 childIndex)
    : index_(index), heading_(std::move(heading)), expanded_(expanded), childIndex_(childIndex) {
}

RepeaterInstanceConfiguration RepeaterInstanceConfiguration::fromMap(const ValueMap& map) {
    const qint64 childIndex =
        map.value(kChildIndex).isNull() ? 0 : MemberReader::integer(map, kChildIndex);
    return RepeaterInstanceConfiguration(
        truncatedIndex(map.value(kIndex)), MemberReader::textOrEmpty(map, kHeading),
        MemberReader::optionalBool(map, kExpanded).value_or(false), childIndex);
}

RepeaterInstanceConfiguration RepeaterInstanceConfiguration::fromJson(const QString& text) {
    const std::optional<Value> decoded = Serialiser::deSerialize(text);
    if (!decoded || !decoded->asMap()) {
        throw TypeError(QStringLiteral("Not a repeater instance configuration: ") + text);
    }
    return fromMap(*decoded->asMap());
}

RepeaterInstanceConfiguration::Map RepeaterInstanceConfiguration::fromHeadings(
    const QStringList& headings, const std::optional<IntegerSet>& indexes) {
    Map configurations;
    // Two headings with the set {1} give instance 0 closed and instance 1 open; without a set both
    // are open. An empty set is not the same as none: it closes them all.
    for (qint64 index = 0; index < headings.size(); ++index) {
        const bool expanded = !indexes || indexes->contains(index);
        configurations.emplace_back(
            index, RepeaterInstanceConfiguration(index, headings[index], expanded, index));
    }
    // One heading with the set {0, 1, 2} gives wanted = 3, so instances 1 and 2 are added, already
    // open. With at least as many headings as members the loop does nothing.
    const qint64 wanted = indexes ? indexes->size() : 0;
    for (qint64 index = headings.size(); index < wanted; ++index) {
        configurations.emplace_back(
            index, RepeaterInstanceConfiguration(index, QStringLiteral("Another"), true, index));
    }
    return configurations;
}

RepeaterInstanceConfiguration RepeaterInstanceConfiguration::copyWith(bool expanded) const {
    return RepeaterInstanceConfiguration(index_, heading_, expanded, childIndex_);
}

RepeaterInstanceConfiguration RepeaterInstanceConfiguration::withChildIndex(
    qint64 childIndex) const {
    return RepeaterInstanceConfiguration(index_, heading_, expanded_, childIndex);
}

ValueMap RepeaterInstanceConfiguration::toMap() const {
    return {
        {kIndex, index_}, {kHeading, heading_}, {kExpanded, expanded_}, {kChildIndex, childIndex_}};
}

QString RepeaterInstanceConfiguration::toJson() const {
    return Serialiser::serialize(toMap());
}

QString RepeaterInstanceConfiguration::toString() const {
    // All four texts go into one arg call, which replaces the markers in a single pass; with
    // chained calls a heading containing %3 would itself be filled in.
    return QStringLiteral(
               "RepeaterInstanceConfiguration(index: %1, heading: %2, expanded: %3, "
               "childIndex: %4)")
        .arg(QString::number(index_), heading_,
             expanded_ ? QStringLiteral("true") : QStringLiteral("false"),
             QString::number(childIndex_));
}

}  // namespace quillmere
