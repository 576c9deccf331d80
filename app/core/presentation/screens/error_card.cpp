/*
 * Builds a red card with one fixed text, in bold white, wrapped and centred inside a margin of 8
 * pixels.
 */
#include "error_card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

ErrorCard::ErrorCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("errorCard"));
    // Needed for the red to show when the card lies inside another widget.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF4, 0x43, 0x36));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* text = new QLabel(kText, this);
    QFont font = text->font();
    font.setWeight(QFont::Bold);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    // The label gets the palette directly, so its white text does not depend on inheriting it from
    // the card.
    text->setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(text, 0, Qt::AlignCenter);
}

}  // namespace tarnwell
