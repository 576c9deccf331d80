/*
 * Shows one line of text in the top left corner, flush with the edges because the layout has no
 * margins.
 */
#include "unknown_device_screen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarnwell {

UnknownDeviceScreen::UnknownDeviceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("unknownDeviceScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(kText, this), 0, Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace tarnwell
