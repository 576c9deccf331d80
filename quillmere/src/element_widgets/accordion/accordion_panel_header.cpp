/*
 * Builds a panel header from two wrapped labels, a title and an error line, in one column. The
 * header takes no mouse events itself, so clicks on it or its labels go to the widget beneath. The
 * setters change a label only when its text differs, so they can be called at every rebuild.
 */
#include "quillmere/src/element_widgets/accordion/accordion_panel_header.h"

#include <QVBoxLayout>

namespace quillmere {

namespace {

QLabel* plainLabel(QWidget* parent, const QColor& color, int pixelSize) {
    auto* label = new QLabel(parent);
    // Without this QLabel would guess the format, and a title that looks like markup would be
    // rendered instead of shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, color);
    label->setPalette(ink);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

}  // namespace

AccordionPanelHeader::AccordionPanelHeader(QWidget* parent)
    : QWidget(parent),
      title_(plainLabel(this, Qt::black, 16)),
      subtitle_(plainLabel(this, Qt::red, 14)) {
    setAutoFillBackground(true);
    QPalette fill = palette();
    fill.setColor(QPalette::Window, QColor(0xEE, 0xEE, 0xEE));
    setPalette(fill);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(2);
    column->addWidget(title_);
    column->addWidget(subtitle_);
    subtitle_->setVisible(false);
    setMinimumHeight(48);
}

void AccordionPanelHeader::setTitle(const QString& title) {
    if (title_->text() != title) {
        title_->setText(title);
    }
}

void AccordionPanelHeader::setErrorText(const QString& text) {
    // A hidden label takes no room in the column, so a panel without errors has no gap under its
    // title.
    subtitle_->setVisible(!text.isEmpty());
    if (subtitle_->text() != text) {
        subtitle_->setText(text);
    }
}

}  // namespace quillmere
