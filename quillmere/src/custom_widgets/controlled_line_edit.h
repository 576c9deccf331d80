#pragma once

#include <QLineEdit>
#include <memory>

#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/custom_widgets/text_input_formatter.h"

namespace quillmere {

// A one-line text field bound to a text controller: edits go to the controller (through the
// formatters), and changes of the controller's text reach the field. Binding a controller
// whose text is the field's own keeps the cursor and selection where they are.
class ControlledLineEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit ControlledLineEdit(QWidget* parent = nullptr);

    void setController(std::shared_ptr<TextController> controller);
    const std::shared_ptr<TextController>& controller() const { return controller_; }
    void setFormatters(TextInputFormatters formatters) { formatters_ = std::move(formatters); }

signals:
    // After an edit by the user reached the controller.
    void edited(const QString& text);

private:
    void onTextEdited(const QString& text);
    void showControllerText();

    std::shared_ptr<TextController> controller_;
    TextInputFormatters formatters_;
    QString lastText_;
};

}  // namespace quillmere
