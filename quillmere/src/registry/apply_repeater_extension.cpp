/*
 * Rewrites element data for one repeater instance and finds an element's children. The text work
 * is done in applyPrefix, which applyToArgs uses for arguments and applyToListenVariables for
 * variable names. From there applyRepeater builds a copy with rewritten but unprocessed arguments,
 * while recreate also has the registry process them and gives the result to the new data.
 */
#include "quillmere/src/registry/apply_repeater_extension.h"

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

const QString kChildren = QStringLiteral("children");
const QString kChild = QStringLiteral("child");
const QString kDollarRepeater = QStringLiteral("$repeater.");
const QString kRepeater = QStringLiteral("repeater.");

}  // namespace

Value ApplyRepeaterExtension::evaluate(const ElementData& data) {
    return processArgs(data).value;
}

ProcessedArg ApplyRepeaterExtension::processArgs(
    const ElementData& data, const std::optional<ListenVariables>& listenVariables) {
    // Given listen variables take the place of the data's own; the two sets are not joined.
    return data.registry()->processArgs(data.args(),
                                        listenVariables ? listenVariables : data.listenVariables());
}

std::shared_ptr<ElementData> ApplyRepeaterExtension::recreate(
    const ElementData& data, const std::optional<ListenVariables>& listenVariables,
    const std::optional<QString>& prefix) {
    // A prefix takes precedence: processRepeaterArgs works with the data's own listen variables,
    // and the listenVariables argument is not used.
    ProcessedArg processed =
        prefix ? processRepeaterArgs(data, *prefix) : processArgs(data, listenVariables);
    // The new data keeps the original arguments, not the prefixed ones; the prefix shows only in
    // the processed map and in the listen variables that processing returned.
    return std::make_shared<ElementData>(
        data.type(), data.id(), data.args(), std::move(processed.listenVariables), data.registry(),
        data.builderFunction(), MemberReader::map(processed.value));
}

ProcessedArg ApplyRepeaterExtension::processRepeaterArgs(const ElementData& data,
                                                         const QString& prefix) {
    return data.registry()->processArgs(applyToArgs(data, prefix), data.listenVariables());
}

ValueMap ApplyRepeaterExtension::applyToArgs(const ElementData& data, const QString& prefix) {
    ValueMap args;
    for (const auto& [key, value] : data.args()) {
        // Only top-level texts change. A nested list or map is not a text, so applyPrefix returns
        // it with any "repeater." inside still in place.
        args.insert(key, applyPrefix(value, prefix));
    }
    return args;
}

Value ApplyRepeaterExtension::applyPrefix(const Value& value, const QString& prefix) {
    if (value.kind() != Value::Kind::text) {
        return value;
    }
    QString text = *value.asText();
    // The longer form must go first. With the prefix "items.0.", "$repeater.name" becomes
    // "items.0.name"; replacing "repeater." first would leave "$items.0.name".
    text.replace(kDollarRepeater, prefix);
    text.replace(kRepeater, prefix);
    return text;
}

std::shared_ptr<ElementData> ApplyRepeaterExtension::applyRepeater(
    const std::shared_ptr<ElementData>& data, const QString& prefix) {
    if (prefix.isEmpty()) {
        return data;
    }
    ValueMap args = applyToArgs(*data, prefix);
    // This call also adds the rewritten names to the original data, so applying a repeater changes
    // the element it copies from.
    ListenVariables listenVariables = applyToListenVariables(*data, prefix);
    return std::make_shared<ElementData>(data->type(), data->id(), std::move(args),
                                         std::move(listenVariables), data->registry(),
                                         data->builderFunction());
}

ListenVariables ApplyRepeaterExtension::applyToListenVariables(ElementData& data,
                                                               const QString& prefix) {
    ListenVariables rewritten;
    for (const QString& name : data.listenVariables()) {
        rewritten.insert(*applyPrefix(name, prefix).asText());
    }
    // Added in a second loop, so that the data's own set does not grow while it is being walked.
    // The old names stay there beside the new ones; only the returned set is free of them.
    for (const QString& name : rewritten) {
        data.addListenVariable(name);
    }
    return rewritten;
}

std::optional<ApplyRepeaterExtension::Children> ApplyRepeaterExtension::children(
    const ElementData& data) {
    // No definitions gives none, while an empty "children" list gives an empty vector.
    const std::optional<ValueList> definitions = originalChildren(data);
    if (!definitions) {
        return std::nullopt;
    }
    Children elements;
    elements.reserve(definitions->size());
    for (const Value& definition : *definitions) {
        elements.push_back(ElementData::read(definition, data.registry()));
    }
    return elements;
}

std::optional<ValueList> ApplyRepeaterExtension::originalChildren(const ElementData& data) {
    // A null "children" counts as absent and falls through to "child". An empty list does not: it
    // is returned as it is and "child" is ignored.
    if (const Value* children = data.args().find(kChildren); children && !children->isNull()) {
        return MemberReader::list(*children);
    }
    const Value child = originalChild(data);
    if (child.isNull()) {
        return std::nullopt;
    }
    return ValueList{child};
}

Value ApplyRepeaterExtension::originalChild(const ElementData& data) {
    return data.args().value(kChild);
}

}  // namespace quillmere
