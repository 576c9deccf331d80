/*
 * Turns a repeater's property map into typed fields and writes them back to JSON under the same
 * keys. The base class handles the container's own properties first in both directions.
 */
#include "quillmere/src/element_widgets/repeater/repeater_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

namespace {

// Wraps each text in a Value and keeps the order; an empty list stays an empty list.
ValueList textList(const QStringList& texts) {
    ValueList list;
    for (const QString& text : texts) {
        list.emplace_back(text);
    }
    return list;
}

}  // namespace

// Only repeaterDefaults has a fallback here, the empty list. The other five are read as required,
// so they rely on the defaults that RepeaterPropertyFactory declares.
RepeaterProperty::RepeaterProperty(const PropertyMap& map, ValueMap args)
    : ContainerElementProperty(map, std::move(args)),
      repeaterDefaults_(
          PropertyMapReader::optional<QStringList>(map, QStringLiteral("repeaterDefaults"))
              .value_or(QStringList())),
      addButtonCaption_(
          PropertyMapReader::required<QString>(map, QStringLiteral("addButtonCaption"))),
      removeButtonCaption_(
          PropertyMapReader::required<QString>(map, QStringLiteral("removeButtonCaption"))),
      removeMessageText_(
          PropertyMapReader::required<QString>(map, QStringLiteral("removeMessageText"))),
      maxRepeats_(PropertyMapReader::required<qint64>(map, QStringLiteral("maxRepeats"))),
      canDeleteDefaults_(
          PropertyMapReader::required<bool>(map, QStringLiteral("canDeleteDefaults"))) {
}

// A property added to the constructor needs its line here too, or it is lost when written out.
ValueMap RepeaterProperty::toJson() const {
    ValueMap json = ContainerElementProperty::toJson();
    json.insert(QStringLiteral("repeaterDefaults"), textList(repeaterDefaults_));
    json.insert(QStringLiteral("addButtonCaption"), addButtonCaption_);
    json.insert(QStringLiteral("removeButtonCaption"), removeButtonCaption_);
    json.insert(QStringLiteral("removeMessageText"), removeMessageText_);
    json.insert(QStringLiteral("maxRepeats"), maxRepeats_);
    json.insert(QStringLiteral("canDeleteDefaults"), canDeleteDefaults_);
    return json;
}

}  // namespace quillmere
