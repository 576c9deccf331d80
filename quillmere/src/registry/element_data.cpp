/*
 * Reads one element object of a form definition and later makes its builder. The builder function
 * is looked up once, at reading, while the arguments are kept raw and evaluated by the registry
 * when builder is called. Data made with processed arguments skips that evaluation.
 */
#include "quillmere/src/registry/element_data.h"

#include <QUuid>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

const QString kType = QStringLiteral("type");
const QString kIdKey = QStringLiteral("id");
const QString kArgs = QStringLiteral("args");
const QString kListen = QStringLiteral("listen");

QString readId(const ValueMap& element) {
    const Value id = element.value(kIdKey);
    // A null id counts as a missing one. Other values are taken as text, so the id 7 becomes "7".
    if (id.isNull()) {
        return QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    return id.toText();
}

ValueMap readArgs(const ValueMap& element) {
    const Value args = element.value(kArgs);
    if (args.isNull()) {
        return {};
    }
    return MemberReader::map(args);
}

ListenVariables readListen(const ValueMap& element) {
    ListenVariables names;
    const Value listenValue = element.value(kListen);
    // The list belongs to listenValue, which therefore has to stay in scope during the loop.
    // Anything but a list gives no names, and elements that are not texts are skipped without an
    // error.
    if (const ValueList* listen = listenValue.asList()) {
        for (const Value& name : *listen) {
            if (const QString* text = name.asText()) {
                names.insert(*text);
            }
        }
    }
    return names;
}

}  // namespace

ElementData::ElementData(QString type, QString id, ValueMap args, ListenVariables listenVariables,
                         std::shared_ptr<OvJsonWidgetRegistry> registry,
                         BuilderFunction builderFunction, std::optional<ValueMap> processedArgs)
    : type_(std::move(type)),
      id_(std::move(id)),
      args_(std::move(args)),
      listenVariables_(std::move(listenVariables)),
      registry_(std::move(registry)),
      builderFunction_(std::move(builderFunction)),
      processedArgs_(std::move(processedArgs)) {
}

std::shared_ptr<ElementData> ElementData::read(const Value& definition,
                                               std::shared_ptr<OvJsonWidgetRegistry> registry) {
    const ValueMap* element = definition.asMap();
    if (!element) {
        throw TypeError(QStringLiteral("An element must be an object, found: ")
                        + definition.toText());
    }
    const QString type = MemberReader::text(*element, kType);
    // The lookup must come before the registry pointer is moved into the new object below.
    BuilderFunction builderFunction = registry->getWidgetBuilder(type);
    return std::make_shared<ElementData>(type, readId(*element), readArgs(*element),
                                         readListen(*element), std::move(registry),
                                         std::move(builderFunction));
}

std::shared_ptr<ElementBuilder> ElementData::builder() const {
    if (processedArgs_) {
        return builderFunction_(*processedArgs_, *registry_);
    }
    // Evaluation runs again on each call, so two calls can give different arguments when the store
    // changed in between. Only the processed value is used here; the listen variables that come
    // back with it are not stored in this object.
    const ProcessedArg processed = registry_->processArgs(args_, listenVariables_);
    return builderFunction_(MemberReader::map(processed.value), *registry_);
}

}  // namespace quillmere
