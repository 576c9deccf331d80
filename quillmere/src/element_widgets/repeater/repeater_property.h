#pragma once

#include <QStringList>

#include "quillmere/src/element_widgets/container_element/container_element_property.h"

namespace quillmere {

// "repeater": one instance per entry of repeaterDefaults at start, more added by the user up to
// maxRepeats (negative: no limit). "[Hidden]" as a caption hides the add or every remove button.
class RepeaterProperty final : public ContainerElementProperty {
public:
    static inline const QString kHidden = QStringLiteral("[Hidden]");

    RepeaterProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override { return QStringLiteral("repeater"); }
    ValueMap toJson() const override;

    const QStringList& repeaterDefaults() const { return repeaterDefaults_; }
    const QString& addButtonCaption() const { return addButtonCaption_; }
    const QString& removeButtonCaption() const { return removeButtonCaption_; }
    const QString& removeMessageText() const { return removeMessageText_; }
    qint64 maxRepeats() const { return maxRepeats_; }
    bool canDeleteDefaults() const { return canDeleteDefaults_; }
    bool showAddButton() const { return addButtonCaption_ != kHidden; }
    bool showRemoveButton() const { return removeButtonCaption_ != kHidden; }

private:
    QStringList repeaterDefaults_;
    QString addButtonCaption_;
    QString removeButtonCaption_;
    QString removeMessageText_;
    qint64 maxRepeats_;
    bool canDeleteDefaults_;
};

}  // namespace quillmere
