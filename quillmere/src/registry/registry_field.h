#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/registry/repeater_ancestry.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// The address of one field in a form's value store: the enclosing repeater instances and the
// element id. Equal by ancestry and id; the registry does not count.
class RegistryField {
public:
    RegistryField(QString id, OvJsonWidgetRegistry& registry, RepeaterAncestry parents = {});

    // "parents" must be a map of whole numbers and "id" a text; else TypeError.
    static RegistryField fromMap(const ValueMap& map, OvJsonWidgetRegistry& registry);

    const QString& id() const { return id_; }
    const RepeaterAncestry& parents() const { return parents_; }
    OvJsonWidgetRegistry& registry() const { return *registry_; }

    // The field key, such as outer[1].inner[0].q1.
    QString fieldId() const;
    // The key prefix of every enclosing instance, such as outer[1].inner[0].; empty outside.
    QString prefix() const;

    // This field with its own repeater set to an instance: the address of that instance.
    RegistryField forIndex(qint64 index) const;
    void applyParent(qint64 index);
    RepeaterInstance instance(qint64 index) const;
    RegistryField copyWith(std::optional<QString> id = std::nullopt,
                           std::optional<RepeaterAncestry> parents = std::nullopt) const;
    // Removes every value, property and nested repeater entry of the instance.
    void deleteIndex(qint64 index) const;

    ValueMap toMap() const;
    QString toJson() const;

    bool operator==(const RegistryField& other) const;

private:
    QString id_;
    OvJsonWidgetRegistry* registry_;
    RepeaterAncestry parents_;
};

}  // namespace quillmere
