/*
 * Asks for confirmation before a repeat is removed. show() makes the dialog and opens it without
 * waiting; the "Yes, remove" button closes it and then runs the caller's call-back, while "No" or
 * any other way of closing leaves the call-back unused.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/remove_repeat_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/element_context.h"

namespace quillmere {

namespace {

// Plain text, so markup in a title or message is shown as written. Without a colour in the style,
// the label keeps its palette.
QLabel* plainLabel(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.toFont(label->font()));
    if (style.color) {
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, *style.color);
        label->setPalette(ink);
    }
    return label;
}

}  // namespace

// Returns at once, before the user has answered. The dialog deletes itself when closed, so a
// caller that keeps the pointer should guard it.
RemoveRepeatDialog* RemoveRepeatDialog::show(const QString& title, const QString& message,
                                             std::function<void()> onRemove,
                                             const ElementContext& context) {
    auto* shown = new RemoveRepeatDialog(title, message, std::move(onRemove), context);
    shown->open();
    return shown;
}

// Belongs to the window around the context's parent, or to no window when there is no parent.
RemoveRepeatDialog::RemoveRepeatDialog(const QString& title, const QString& message,
                                       std::function<void()> onRemove,
                                       const ElementContext& context)
    : QDialog(context.parent() ? context.parent()->window() : nullptr),
      onRemove_(std::move(onRemove)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("removeRepeatDialog"));
    setWindowTitle(title);
    const EngineTheme& theme = context.theme();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(plainLabel(title, theme.textTheme.headlineSmall, this));
    layout->addWidget(plainLabel(message, theme.textTheme.bodyMedium, this));
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    no_ = textButton(QStringLiteral("No"), theme.colorScheme.primary);
    remove_ = textButton(QStringLiteral("Yes, remove"), theme.colorScheme.primary);
    row->addWidget(no_);
    row->addWidget(remove_);
    layout->addLayout(row);
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Closed first: what the removal rebuilds may take this dialog's parent with it.
        std::function<void()> onRemove = std::move(onRemove_);
        // The call-back was moved to a local first, so it no longer depends on the dialog, which
        // may be gone before the removal has finished.
        accept();
        // An empty std::function would throw when called, so a caller may pass none.
        if (onRemove) {
            onRemove();
        }
    });
}

QPushButton* RemoveRepeatDialog::textButton(const QString& label, const QColor& color) {
    auto* button = new QPushButton(label, this);
    button->setFlat(true);
    // In a QDialog push buttons are auto-default, so Enter could trigger one that does not have
    // the focus; switching this off prevents an accidental removal.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px; "
                                         "font-weight: 600; }")
                              .arg(color.name()));
    return button;
}

}  // namespace quillmere
