/*
 * Turns a field's id and its enclosing repeater instances into the text keys its values are stored
 * under. RepeaterAncestry does the spelling; a field adds its own id and a non-owning pointer to
 * the registry, which must outlive it. fromMap and toMap mirror each other through the two member
 * names.
 */
#include "quillmere/src/registry/registry_field.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

const QString kParents = QStringLiteral("parents");
const QString kId = QStringLiteral("id");

}  // namespace

RegistryField::RegistryField(QString id, OvJsonWidgetRegistry& registry, RepeaterAncestry parents)
    : id_(std::move(id)), registry_(&registry), parents_(std::move(parents)) {
}

RegistryField RegistryField::fromMap(const ValueMap& map, OvJsonWidgetRegistry& registry) {
    return RegistryField(MemberReader::text(map, kId), registry,
                         RepeaterAncestry::fromMap(MemberReader::map(map.value(kParents))));
}

// A field may have its own id among its parents, as forIndex produces: rep with rep=2 has the
// field key rep, since fullId stops at that entry, but the prefix rep[2].
QString RegistryField::fieldId() const {
    return parents_.fullId(id_);
}

QString RegistryField::prefix() const {
    return parents_.generateAncestors().value_or(QString());
}

RegistryField RegistryField::forIndex(qint64 index) const {
    RegistryField instanceField = *this;
    instanceField.applyParent(index);
    return instanceField;
}

void RegistryField::applyParent(qint64 index) {
    parents_.applyParent(instance(index));
}

RepeaterInstance RegistryField::instance(qint64 index) const {
    return {id_, index};
}

RegistryField RegistryField::copyWith(std::optional<QString> id,
                                      std::optional<RepeaterAncestry> parents) const {
    return RegistryField(id ? std::move(*id) : id_, *registry_,
                         parents ? std::move(*parents) : parents_);
}

// The prefix ends in a bracket and a dot, so deleting instance 2 of rep matches rep[2].q1 but
// neither rep[21].q1 nor the repeater's own key rep^!repeaterState.
void RegistryField::deleteIndex(qint64 index) const {
    registry_->removeValuesWithPrefix(forIndex(index).prefix());
}

ValueMap RegistryField::toMap() const {
    return {{kParents, parents_.toMap()}, {kId, id_}};
}

QString RegistryField::toJson() const {
    return Serialiser::serialize(toMap());
}

bool RegistryField::operator==(const RegistryField& other) const {
    return id_ == other.id_ && parents_ == other.parents_;
}

}  // namespace quillmere
