#pragma once

#include <QPlainTextEdit>
#include <memory>

#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/custom_widgets/text_input_formatter.h"

namespace quillmere {

// A plain-text field of several lines bound to a text controller, as ControlledLineEdit is for
// one line. It grows with its text up to maxLines lines (0: without limit) and scrolls beyond.
class ControlledTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ControlledTextEdit(QWidget* parent = nullptr);

    void setController(std::shared_ptr<TextController> controller);
    const std::shared_ptr<TextController>& controller() const { return controller_; }
    void setFormatters(TextInputFormatters formatters) { formatters_ = std::move(formatters); }
    void setMaxLines(int maxLines);
    int maxLines() const { return maxLines_; }
    // The lines the field shows now, between one and maxLines.
    int shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After an edit by the user reached the controller.
    void edited(const QString& text);

private:
    void onTextChanged();
    void showControllerText();
    void showText(const QString& text, int cursor);
    int heightForLines(int lines) const;

    std::shared_ptr<TextController> controller_;
    TextInputFormatters formatters_;
    QString lastText_;
    int maxLines_ = 0;
    bool showingText_ = false;
};

}  // namespace quillmere
