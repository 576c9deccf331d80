/*
 * Keeps repeater instances in nesting order, because the key prefix is spelt by walking the
 * entries from first to last. The entry list and fromMap both fill it through applyParent, so a
 * repeater id occurs at most once.
 */
#include "quillmere/src/registry/repeater_ancestry.h"

#include <algorithm>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/repeater_internals.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

RepeaterAncestry::RepeaterAncestry(std::initializer_list<Entry> entries) {
    for (const auto& [repeaterId, index] : entries) {
        applyParent({repeaterId, index});
    }
}

RepeaterAncestry RepeaterAncestry::fromMap(const ValueMap& map) {
    RepeaterAncestry ancestry;
    // Entries take the order in which the map yields them, and that becomes the order of the
    // prefix segments.
    for (const auto& [repeaterId, index] : map) {
        if (!index.asInteger()) {
            throw TypeError(QStringLiteral("The instance index of %1 is not a whole number: %2")
                                .arg(repeaterId, index.toText()));
        }
        ancestry.applyParent({repeaterId, *index.asInteger()});
    }
    return ancestry;
}

QString RepeaterAncestry::fullId(const QString& id) const {
    return generateAncestors(id).value_or(QString()) + id;
}

// With outer=1 and inner=0, no id gives outer[1].inner[0]., the id inner gives outer[1]. and the
// id outer gives the empty text, which differs from none.
std::optional<QString> RepeaterAncestry::generateAncestors(const std::optional<QString>& id) const {
    if (entries_.empty()) {
        return std::nullopt;
    }
    QString prefix;
    for (const auto& [repeaterId, index] : entries_) {
        if (id && repeaterId == *id) {
            break;
        }
        prefix += RepeaterInternals::namingFormat(repeaterId, index);
    }
    return prefix;
}

// Setting outer to 2 when outer=1 and inner=0 gives outer[2].inner[0]., not a new innermost
// segment.
void RepeaterAncestry::applyParent(const RepeaterInstance& instance) {
    const auto found = std::ranges::find(entries_, instance.repeaterId, &Entry::first);
    if (found != entries_.end()) {
        found->second = instance.index;
    } else {
        entries_.emplace_back(instance.repeaterId, instance.index);
    }
}

ValueMap RepeaterAncestry::toMap() const {
    ValueMap map;
    for (const auto& [repeaterId, index] : entries_) {
        map.insert(repeaterId, index);
    }
    return map;
}

QString RepeaterAncestry::toJson() const {
    return Serialiser::serialize(toMap());
}

bool RepeaterAncestry::operator==(const RepeaterAncestry& other) const {
    return toMap() == other.toMap();
}

}  // namespace quillmere
