#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "quillmere/src/arg_processors/processed_arg.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// One element of a form definition as read: type key, id, arguments, listen variables, the
// form's registry and the builder function found for the type.
class ElementData {
public:
    ElementData(QString type, QString id, ValueMap args, ListenVariables listenVariables,
                std::shared_ptr<OvJsonWidgetRegistry> registry, BuilderFunction builderFunction,
                std::optional<ValueMap> processedArgs = std::nullopt);

    // An element object: "type" must be a text and "args", when present, a map; "listen" gives
    // its texts in order without repeats; without "id" the element gets a new random UUID on
    // every read. Children stay in the args until asked for. Throws TypeError.
    static std::shared_ptr<ElementData> read(const Value& definition,
                                             std::shared_ptr<OvJsonWidgetRegistry> registry);

    const QString& type() const { return type_; }
    const QString& id() const { return id_; }
    const ValueMap& args() const { return args_; }
    const ListenVariables& listenVariables() const { return listenVariables_; }
    void addListenVariable(const QString& name) { listenVariables_.insert(name); }
    const std::shared_ptr<OvJsonWidgetRegistry>& registry() const { return registry_; }
    const BuilderFunction& builderFunction() const { return builderFunction_; }

    // The type's builder made from the arguments as they evaluate now (or as they were
    // evaluated when this data was recreated).
    std::shared_ptr<ElementBuilder> builder() const;

private:
    QString type_;
    QString id_;
    ValueMap args_;
    ListenVariables listenVariables_;
    std::shared_ptr<OvJsonWidgetRegistry> registry_;
    BuilderFunction builderFunction_;
    std::optional<ValueMap> processedArgs_;
};

}  // namespace quillmere
