#pragma once

#include "settings_display_widget.h"

namespace tarnwell {

// The ERP instance the device is registered with.
class ERPInstanceNameWidget : public SettingsDisplayWidget {
    Q_OBJECT
public:
    ERPInstanceNameWidget(const QString& value, int verticalSpacing, QWidget* parent = nullptr);
};

}  // namespace tarnwell
