#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/mixins/property_mirror.h"
#include "quillmere/src/mixins/widget_slot.h"
#include "quillmere/src/registry/change_subscription.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/registry/repeater_ancestry.h"

namespace quillmere {

class DynamicWidgetBuilder;
class OvJsonWidgetRegistry;

// The base of every element view: one widget per element that keeps its state for its whole
// life and updates its child widgets in place. The builder makes it as a child of the
// context's parent and calls start() once. Later changes ask for a refresh, which the form's
// scheduler runs once per event-loop turn; a refresh replaces a child widget only when what it
// shows changes kind, so focus, cursor, selection and scroll survive.
//
// The element hears its listen keys itself: a change of one (exact match) makes its model
// again, unless its model says preferredSizeWidget; a change of a key that a repeater listen
// variable matches (such as rep\[\d*\].amount) makes its data and model again in place.
// Note: the destructor ends every subscription, so a gone element is never called back.
class DynamicWidget : public QWidget {
    Q_OBJECT

public:
    // The limit of nested element views; deeper ones show the error panel.
    static constexpr int kMaxDepth = 64;

    DynamicWidget(std::shared_ptr<DynamicWidgetBuilder> builder, std::shared_ptr<ElementData> data,
                  RepeaterAncestry parents, QString key, ElementContext context);
    ~DynamicWidget() override;

    // Set-up, then the first build. Throws when the model cannot be made.
    void start();
    bool isStarted() const { return started_; }

    // Marks the element for the scheduler's next turn.
    void requestRefresh();
    // Builds now: own content, or the error panel when the model cannot be made.
    void refresh();
    // A new configuration: the model is made again from this builder and data at the refresh.
    void reconfigure(std::shared_ptr<DynamicWidgetBuilder> builder,
                     std::shared_ptr<ElementData> data);
    // New surroundings; an element whose values differ refreshes.
    void setContext(const ElementContext& context);

    const ElementContext& context() const { return context_; }
    int refreshCount() const { return refreshCount_; }
    int elementDepth() const { return context_.depth(); }
    const QString& key() const { return key_; }
    QString id() const { return data_->id(); }
    QString fullId() const { return parents_.fullId(data_->id()); }
    const RepeaterAncestry& parents() const { return parents_; }
    const std::shared_ptr<ElementData>& data() const { return data_; }
    OvJsonWidgetRegistry& registry() const { return *data_->registry(); }
    // The model; made when absent.
    const DynamicProperty& properties();
    // Null while the element shows its error panel or nothing.
    QWidget* content() const { return content_.widget(); }
    // The reason shown, while the error panel is shown.
    std::optional<QString> fault() const;

protected:
    // Runs once before the first build; each level runs its parent's first.
    virtual void setUp();
    // Updates the element's content for the current model and context.
    virtual void buildDynamic() = 0;

    template <typename Model>
    const Model& model() {
        return dynamic_cast<const Model&>(properties());
    }

    // Mirrors a property of the model under "<fullId>~!<name>"; the value equal to emptyValue,
    // or none, removes the key. onChanged hears changes of the key made by others.
    template <typename T>
    PropertyMirror<T>& registerProperty(
        std::function<std::optional<T>(const DynamicProperty&)> valueOf, const QString& name,
        std::optional<T> emptyValue, typename ValueListener<T>::Callback onChanged = {}) {
        auto mirror = std::make_unique<PropertyMirror<T>>(
            RegistryField(id(), registry(), parents_), name, std::move(valueOf),
            std::move(emptyValue), std::move(onChanged));
        PropertyMirror<T>& kept = *mirror;
        mirrors_.push_back(std::move(mirror));
        return kept;
    }
    void updateRegisteredProperties();

    // Puts the widget in the content slot, destroying the one there unless it is the same.
    void setContent(QWidget* widget);
    // The content when it is of that type, else null.
    template <typename Widget>
    Widget* contentAs() const {
        return qobject_cast<Widget*>(content_.widget());
    }
    QVBoxLayout* slotLayout() const { return layout_; }
    // Shown or not as a whole; a hidden element takes no room.
    void setElementShown(bool shown) { elementShown_ = shown; }

private:
    void subscribeToListenVariables();
    void onChange(const ValueChangeEvent& event);
    bool matchesRepeaterListenVariable(const QString& key) const;
    void showFault(const QString& reason);

    std::shared_ptr<DynamicWidgetBuilder> builder_;
    std::shared_ptr<ElementData> data_;
    RepeaterAncestry parents_;
    QString key_;
    ElementContext context_;
    std::shared_ptr<const DynamicProperty> properties_;
    std::vector<std::unique_ptr<IPropertyMirror>> mirrors_;
    std::vector<QRegularExpression> repeaterListenPatterns_;
    ListenVariables repeaterListenVariables_;
    // Kept from set-up: recreated data listens only to the repeater listen variables.
    ListenVariables exactListenVariables_;
    ChangeSubscription subscription_;
    QVBoxLayout* layout_;
    WidgetSlot content_;
    bool started_ = false;
    bool remakeModel_ = false;
    bool elementShown_ = true;
    int refreshCount_ = 0;
};

}  // namespace quillmere
