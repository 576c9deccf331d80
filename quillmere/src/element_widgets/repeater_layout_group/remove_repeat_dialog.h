#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

namespace quillmere {

class ElementContext;

// Asks whether to remove one repeater instance: the title, the question, and the text buttons
// "No", which only closes, and "Yes, remove", which closes and then removes. Opened over the
// form (not run modally); it deletes itself when closed.
class RemoveRepeatDialog final : public QDialog {
    Q_OBJECT

public:
    static RemoveRepeatDialog* show(const QString& title, const QString& message,
                                    std::function<void()> onRemove, const ElementContext& context);

    QPushButton* noButton() const { return no_; }
    QPushButton* removeButton() const { return remove_; }

private:
    RemoveRepeatDialog(const QString& title, const QString& message, std::function<void()> onRemove,
                       const ElementContext& context);

    QPushButton* textButton(const QString& label, const QColor& color);

    std::function<void()> onRemove_;
    QPushButton* no_;
    QPushButton* remove_;
};

}  // namespace quillmere
