/*
 * Fills the data tab with the synchronisation management screen, without margins around it.
 */
#include "device_data_settings.h"

#include <QVBoxLayout>

#include "features/data_synchronisation_management/presentation/screens/data_synchronisation_management_screen_builder.h"

namespace tarnwell {

DeviceDataSettings::DeviceDataSettings(QWidget* appMenuBar, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceDataSettings"));
    // The widget takes ownership, so the caller must not touch the bar afterwards; deleting null
    // does nothing.
    delete appMenuBar;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DataSynchronisationManagementScreenBuilder(nullptr, this));
}

}  // namespace tarnwell
