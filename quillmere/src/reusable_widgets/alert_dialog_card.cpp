/*
 * Builds a dialog card with a title, a text and a row of flat buttons, and turns the pressed
 * button into a result. showAndWait hands a new card to the page host and suspends; a click looks
 * up the host from the card and pops the card with the button's label, which comes back to the
 * waiting coroutine in a std::any.
 */
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <any>

#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

QLabel* alertCardLabel(const QString& text, const TextStyle& style, const QColor& fallback,
                       QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.toFont(label->font()));
    QPalette palette = label->palette();
    // The fallback counts only when the text style has no colour of its own.
    palette.setColor(QPalette::WindowText, style.color.value_or(fallback));
    label->setPalette(palette);
    return label;
}

}  // namespace

AlertDialogCard::AlertDialogCard(Fields fields, const EngineTheme& theme, QWidget* parent)
    : QFrame(parent) {
    // The style sheet below selects by this name, which keeps the background and the radius off
    // the labels and buttons inside; the two must change together.
    setObjectName(QStringLiteral("alertDialogCard"));
    const QColor surface = theme.colorScheme.surface;
    setStyleSheet(QStringLiteral("#alertDialogCard { background: %1; border-radius: %2px; }")
                      .arg(surface.name(QColor::HexArgb))
                      .arg(kRadius));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    title_ = alertCardLabel(fields.title, theme.textTheme.headlineMedium,
                            theme.colorScheme.onSurface, this);
    title_->setObjectName(QStringLiteral("alertDialogTitle"));
    content_ = alertCardLabel(fields.content, theme.textTheme.bodyMedium,
                              theme.colorScheme.onSurface, this);
    content_->setObjectName(QStringLiteral("alertDialogContent"));
    content_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(title_);
    column->addWidget(content_);
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addStretch(1);
    const TextStyle actionStyle = theme.textTheme.labelLarge.withWeight(500);
    for (const QString& action : fields.actions) {
        auto* button = new QPushButton(action, this);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(actionStyle.toFont(button->font()));
        button->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; border: none; padding: 10px 12px; }")
                .arg(theme.colorScheme.primary.name(QColor::HexArgb)));
        // The label is captured by value because the loop's reference ends before a click. The
        // host is looked up at the click, since showAndWait makes the card without a parent.
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (PageHost* host = PageHost::of(this)) {
                host->pop(this, action);
            }
        });
        row->addWidget(button);
        buttons_.push_back(button);
    }
    column->addLayout(row);
    // Without actions there is no last button, and back() on an empty vector is undefined.
    if (!buttons_.empty()) {
        buttons_.back()->setDefault(true);
    }
}

QCoro::Task<std::optional<QString>> AlertDialogCard::showAndWait(QWidget* context, Fields fields,
                                                                 const EngineTheme& theme,
                                                                 bool barrierDismissible) {
    std::optional<QString> label;
    PageHost* host = PageHost::of(context);
    if (!host) {
        co_return label;
    }
    // The theme is read only while the card is made, before the wait. The card is not deleted
    // here, and after the wait only the result is used.
    auto* card = new AlertDialogCard(std::move(fields), theme);
    const std::any result = co_await host->showDialogAndWait(card, barrierDismissible);
    // The pointer form gives null instead of throwing when the result is empty or of another type,
    // so the label stays none.
    if (const auto* text = std::any_cast<QString>(&result)) {
        label = *text;
    }
    co_return label;
}

// The wrapped labels grow taller as the card gets narrower, so the height is asked of the layout
// for each width; sizeHint does so for kWidth.
int AlertDialogCard::heightForWidth(int width) const {
    return layout()->totalHeightForWidth(width);
}

QSize AlertDialogCard::sizeHint() const {
    return {kWidth, heightForWidth(kWidth)};
}

}  // namespace quillmere
