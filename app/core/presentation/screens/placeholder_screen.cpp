#include "placeholder_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/text_role.h"

namespace tarnwell {

PlaceholderScreen::PlaceholderScreen(const QString& title, QWidget* bottomBar, QWidget* parent)
    : QWidget(parent), title_(title) {
    setObjectName(QStringLiteral("placeholderScreen"));
    setAutoFillBackground(true);
    auto* heading = new QLabel(title, this);
    setTextRole(heading, TextRole::headlineMedium);

    auto* layout = new QVBoxLayout(this);
    // Without margins the bar reaches the page's left, right and bottom edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(heading, 0, Qt::AlignCenter);
    layout->addStretch();
    // The layout makes the page the bar's parent, and so its owner; with a null bar the heading is
    // centred over the full height.
    if (bottomBar != nullptr) {
        layout->addWidget(bottomBar);
    }
}

}  // namespace tarnwell
