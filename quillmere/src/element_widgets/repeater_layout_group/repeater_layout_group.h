#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "quillmere/src/registry/apply_repeater_extension.h"
#include "quillmere/src/registry/form_completed_listener.h"
#include "quillmere/src/registry/registry_field.h"

namespace quillmere {

class ElementContext;
class LayoutGroupWidgetState;

// What one repeater instance hands down to its questions: its address in the value store
// (whose ancestry gives their key prefix), its number, its child definitions and its group
// bookkeeping, kept by the owning instance view. It hears the completion flag while it lives;
// end() stops that, so a context replaced or left behind calls no one.
class RepeaterLayoutGroup final {
public:
    RepeaterLayoutGroup(LayoutGroupWidgetState& owner, RegistryField field, qint64 index,
                        bool expanded, ApplyRepeaterExtension::Children children,
                        std::function<void()> onCompletedChanged);

    const RegistryField& field() const { return field_; }
    qint64 index() const { return index_; }
    bool expanded() const { return expanded_; }
    const ApplyRepeaterExtension::Children& children() const { return children_; }
    bool hasChildren() const { return !children_.empty(); }
    // Children of the instance in error; 0 once the owner is gone.
    int errorCount() const;
    // The instance's "<prefix>instance~!expanded" value; none once the owner is gone.
    std::optional<bool> expandedValue() const;
    bool widgetIsReadonly() const { return formCompleted_.isComplete(); }
    void end() { formCompleted_.unlisten(); }

    // The nearest instance around; of() requires one (else std::logic_error).
    static RepeaterLayoutGroup* maybeOf(const ElementContext& context);
    static RepeaterLayoutGroup& of(const ElementContext& context);

private:
    QPointer<LayoutGroupWidgetState> owner_;
    RegistryField field_;
    qint64 index_;
    bool expanded_;
    ApplyRepeaterExtension::Children children_;
    FormCompletedListener formCompleted_;
};

}  // namespace quillmere
