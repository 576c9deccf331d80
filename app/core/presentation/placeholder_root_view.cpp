/*
 * Builds a static page: two centred labels, the title above the subtitle, on a plain coloured
 * background.
 */
#include "placeholder_root_view.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

PlaceholderRootView::PlaceholderRootView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("placeholderRootView"));
    // Without this a child widget leaves its background to its parent, and the window colour set
    // below would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF5, 0xF7, 0xFA));
    colours.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x5F));
    setPalette(colours);

    auto* title = new QLabel(QStringLiteral("Tarnwell"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(32);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* subtitle = new QLabel(QStringLiteral("Field data collection"), this);
    subtitle->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    // Equal stretches above and below keep the labels in the vertical middle at any height.
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
}

}  // namespace tarnwell
