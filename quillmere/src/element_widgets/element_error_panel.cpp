/*
 * Stacks three wrapped lines in a framed column: a bold title, the element's full id and the
 * reason. The panel keeps no strings of its own, so fullId() and reason() read the text back from
 * the labels.
 */
#include "quillmere/src/element_widgets/element_error_panel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillmere {

namespace {

QLabel* makeErrorLine(const QString& text, QWidget* parent, bool bold) {
    auto* label = new QLabel(text, parent);
    // Ids and error messages may contain angle brackets; with automatic format detection QLabel
    // could render them as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

ElementErrorPanel::ElementErrorPanel(const QString& fullId, const QString& reason, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("elementErrorPanel"));
    // The border is tied to the object name set above. QLabel is itself a QFrame, so a plain
    // QFrame rule would draw a box around each line too.
    setStyleSheet(
        QStringLiteral("#elementErrorPanel { border: 1px solid #E60060;"
                       " background: #FFF0F5; } QLabel { color: #8A0039; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    column->addWidget(makeErrorLine(kTitle, this, true));
    fullId_ = makeErrorLine(fullId, this, false);
    reason_ = makeErrorLine(reason, this, false);
    column->addWidget(fullId_);
    column->addWidget(reason_);
}

QString ElementErrorPanel::fullId() const {
    return fullId_->text();
}

QString ElementErrorPanel::reason() const {
    return reason_->text();
}

}  // namespace quillmere
