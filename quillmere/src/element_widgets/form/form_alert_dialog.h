#pragma once

#include <QDialog>
#include <vector>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/functions/dialog_data.h"

class QAbstractButton;

namespace quillmere {

class OvJsonWidgetRegistry;

// The alert dialog of show_dialog: title, content and one text button per action, each built
// from its element definition with the form's registry. A definition that cannot be built shows
// the element error panel in its place. A button runs its action, then closes this dialog (not
// whatever window is on top by then). The dialog deletes itself when closed.
class FormAlertDialog final : public QDialog {
    Q_OBJECT

public:
    // Opened (not run modally) over the context's parent.
    static FormAlertDialog* show(const DialogData& dialog, OvJsonWidgetRegistry& registry,
                                 const ElementContext& context);

    QWidget* titleView() const { return title_; }
    QWidget* contentView() const { return content_; }
    const std::vector<QAbstractButton*>& actionButtons() const { return buttons_; }

private:
    FormAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry& registry,
                    const ElementContext& context);

    QWidget* buildDefinition(const ValueMap& definition, const ElementContext& where);
    QAbstractButton* buildAction(const ActionData& action, const ElementContext& where);
    void press(const Value& onPressed);

    OvJsonWidgetRegistry& registry_;
    QWidget* title_ = nullptr;
    QWidget* content_ = nullptr;
    std::vector<QAbstractButton*> buttons_;
};

}  // namespace quillmere
