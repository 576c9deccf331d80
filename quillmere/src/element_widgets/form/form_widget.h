#pragma once

#include <QPointer>
#include <QScrollArea>
#include <memory>
#include <vector>

#include "quillmere/src/element_widgets/child_element_views.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/models/property_entries/autovalidate_mode.h"
#include "quillmere/src/models/valid_data.h"
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"

namespace quillmere {

class FormContainer;
class FormHandle;
class FormWidgetState;

// "dynamic_form", the root element: a scroll area around a column of the evaluations viewer
// and the children, recreated at every build so their args evaluate anew (kept views of the
// same type and id take the new data in place). It holds the container of every question field
// inside it; its automatic validation starts disabled and checks on every change after the
// first failed validation. At set-up it stores its handle under "<id>~#key" and its state
// under "<id>~#formState", each with its own key as originator.
// Note: the store keeps both entries after the view has gone; see FormWidgetState.
class FormWidget final : public DynamicWidget {
    Q_OBJECT

public:
    using DynamicWidget::DynamicWidget;
    ~FormWidget() override;

    // Runs every question field's check, then gives the data to store (taken before
    // "form_validation" is written with the outcome).
    ValidData validateForm();

    QString widgetPrefix() const;
    QString formKey() const;
    QString formState() const;
    AutovalidateMode autovalidateMode() const { return autovalidateMode_; }
    FormContainer* formContainer() const { return container_; }
    ExpressionEvaluationsViewer* evaluationsViewer() const { return viewer_; }
    QScrollArea* scrollArea() const { return contentAs<QScrollArea>(); }
    // The children's views in definition order.
    std::vector<QWidget*> childViews() const;

protected:
    void setUp() override;
    void buildDynamic() override;

private:
    QScrollArea* makeScrollArea();
    ElementContext childContext(QWidget* column) const;
    void buildChildren(QWidget& column);
    void applyChangeCallback();

    FormContainer* container_ = nullptr;
    // Goes with the scroll area when an error panel takes its place.
    QPointer<ExpressionEvaluationsViewer> viewer_;
    std::shared_ptr<FormWidgetState> state_;
    std::shared_ptr<FormHandle> handle_;
    std::shared_ptr<PageStorage> pageStorage_;
    ChildElementViews children_;
    AutovalidateMode autovalidateMode_ = AutovalidateMode::disabled;
};

}  // namespace quillmere
