/*
 * Builds a page whose only content is a progress ring, owned by the page and centred by a layout
 * that holds nothing else.
 */
#include "loader_screen.h"

#include <QVBoxLayout>

#include "circular_progress_indicator.h"

namespace tarnwell {

LoaderScreen::LoaderScreen(QWidget* parent)
    : QWidget(parent), indicator_(new CircularProgressIndicator(2, this)) {
    setObjectName(QStringLiteral("loaderScreen"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(indicator_, 0, Qt::AlignCenter);
}

}  // namespace tarnwell
