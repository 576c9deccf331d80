#pragma once

#include <memory>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property_factory.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/faulty_element_builder.h"
#include "quillmere/src/registry/element_builder.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/registry/repeater_ancestry.h"

namespace quillmere {

class DynamicWidget;
class ElementContext;

// What the builders table makes of one element's evaluated args: the args, the model made from
// them and the maker of the element's widget. Each element kind has one builder class with a
// static dynamicForm(args, registry), its factory and buildRepeatingCustom.
class DynamicWidgetBuilder : public ElementBuilder {
public:
    DynamicWidgetBuilder(ValueMap args, std::shared_ptr<const DynamicProperty> model);

    const ValueMap& args() const { return args_; }
    bool preferredSizeWidget() const { return model_->preferredSizeWidget(); }
    const std::shared_ptr<const DynamicProperty>& model() const { return model_; }

    // A new, populated factory of the kind.
    virtual std::unique_ptr<DynamicPropertyFactory> factory() const = 0;
    // The kind's model of the data's args as they evaluate now; a new model on every call.
    // Throws what the factory throws.
    std::shared_ptr<const DynamicProperty> createModel(const ElementData& data) const;

    // The context must be an ElementContext (else std::logic_error); the key is the data's id.
    std::unique_ptr<ElementView> build(ViewContext& context,
                                       const std::shared_ptr<const ElementData>& data) override;
    // Applies the enclosing repeater instance's prefix to the data and makes the element's
    // widget as a child of the context's parent, started. An element that cannot be made, or
    // lies deeper than DynamicWidget::kMaxDepth, gives the error panel instead; nothing throws.
    std::unique_ptr<ElementView> buildCustom(const ElementContext& context,
                                             const std::shared_ptr<const ElementData>& data,
                                             const QString& key);
    // The ancestry of the nearest enclosing repeater instance; empty outside repeaters.
    static RepeaterAncestry getParents(const ElementContext& context);

protected:
    // Makes (not starts) the kind's widget.
    virtual DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData> data, QString key,
                                                RepeaterAncestry parents,
                                                const ElementContext& context) = 0;

    // This builder as the shared pointer the registry handed out.
    virtual std::shared_ptr<DynamicWidgetBuilder> self() = 0;

private:
    ValueMap args_;
    std::shared_ptr<const DynamicProperty> model_;
};

// The shared parts of a kind's builder: its dynamicForm, its factory and the making of its
// widget, which takes (builder, data, parents, key, context).
template <typename Builder, typename Factory, typename Widget>
class DynamicWidgetBuilderOf : public DynamicWidgetBuilder,
                               public std::enable_shared_from_this<Builder> {
public:
    using DynamicWidgetBuilder::DynamicWidgetBuilder;

    // The builders table's function: the model made from the args with the kind's factory.
    // The registry is not used. Args the model cannot be made from give a builder of the
    // element error panel, so the rest of the form builds.
    static std::shared_ptr<ElementBuilder> dynamicForm(const ValueMap& args,
                                                       OvJsonWidgetRegistry&) {
        try {
            return std::make_shared<Builder>(args, Builder::makeFactory()->produceModel(args));
        } catch (const std::exception& error) {
            return std::make_shared<FaultyElementBuilder>(QString::fromUtf8(error.what()));
        }
    }

    // A kind whose factory needs arguments hides this with its own.
    static std::unique_ptr<Factory> makeFactory() { return std::make_unique<Factory>(); }

    std::unique_ptr<DynamicPropertyFactory> factory() const override {
        return Builder::makeFactory();
    }

protected:
    DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData> data, QString key,
                                        RepeaterAncestry parents,
                                        const ElementContext& context) override {
        return new Widget(self(), std::move(data), std::move(parents), std::move(key), context);
    }

    std::shared_ptr<DynamicWidgetBuilder> self() override {
        return std::static_pointer_cast<DynamicWidgetBuilder>(this->shared_from_this());
    }
};

// A kind with a single and a multiple view: the model's flag picks the multiple one.
template <typename Builder, typename Factory, typename Property, typename SingleWidget,
          typename MultipleWidget, bool (Property::*isMultiple)() const>
class SingleOrMultipleBuilderOf : public DynamicWidgetBuilderOf<Builder, Factory, SingleWidget> {
    using Base = DynamicWidgetBuilderOf<Builder, Factory, SingleWidget>;

public:
    using Base::Base;

protected:
    DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData> data, QString key,
                                        RepeaterAncestry parents,
                                        const ElementContext& context) override {
        const auto& property = static_cast<const Property&>(*this->model());
        if ((property.*isMultiple)()) {
            return new MultipleWidget(this->self(), std::move(data), std::move(parents),
                                      std::move(key), context);
        }
        return Base::buildRepeatingCustom(std::move(data), std::move(key), std::move(parents),
                                          context);
    }
};

}  // namespace quillmere
