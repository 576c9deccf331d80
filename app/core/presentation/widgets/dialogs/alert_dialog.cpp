/*
 * Builds the dialog as one column: heading, content, then the row of actions, which stays last.
 * The constructor makes the heading and the empty row; setContent() and addAction() fill in the
 * rest before the caller shows the dialog.
 */
#include "alert_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

namespace {

constexpr int kDialogPadding = 24;
constexpr int kMinimumDialogWidth = 320;

}  // namespace

AlertDialog::AlertDialog(const QString& title, QWidget* parent)
    : QDialog(parent), layout_(new QVBoxLayout(this)), actions_(new QHBoxLayout) {
    // Closing deletes the dialog, so it must be created with new, and a pointer to it is invalid
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(title);
    setMinimumWidth(kMinimumDialogWidth);
    setObjectName(QStringLiteral("AlertDialog"));
    // The object name in the selector keeps the white ground from spreading to the child widgets.
    setStyleSheet(QStringLiteral("QDialog#AlertDialog { background-color: white; }"));

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("alertDialogTitle"));
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    applyTextStyle(heading, FigmaTextTheme::HeadlineS());
    // An alert of a question alone has no title.
    heading->setVisible(!title.isEmpty());

    layout_->setContentsMargins(kDialogPadding, kDialogPadding, kDialogPadding, kDialogPadding);
    layout_->setSpacing(16);
    layout_->addWidget(heading);
    actions_->setSpacing(8);
    // The stretch comes first in the row and pushes the later buttons to the right edge.
    actions_->addStretch(1);
    layout_->addLayout(actions_);
}

// The action row is the last item, so count() - 1 is its index: with heading and row the count is
// 2 and the content goes in at 1. A second call replaces nothing; it adds below the first content.
void AlertDialog::setContent(QWidget* content) {
    content->setParent(this);
    // Between the title and the actions.
    layout_->insertWidget(layout_->count() - 1, content);
}

void AlertDialog::setText(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("alertDialogText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, FigmaTextTheme::BodyRegularL());
    setContent(label);
}

QPushButton* AlertDialog::addAction(const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(text);
    button->setFlat(true);
    // Buttons in a dialog are auto-default otherwise, and Enter would press one.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }")
            .arg(colorCustom().color().name()));
    applyTextStyle(button, FigmaTextTheme::LabelL());
    actions_->addWidget(button);
    return button;
}

}  // namespace tarnwell
