#pragma once

#include "settings_display_widget.h"

namespace tarnwell {

// The support code of the registration.
class SupportCodeWidget : public SettingsDisplayWidget {
    Q_OBJECT
public:
    SupportCodeWidget(const QString& value, int verticalSpacing, QWidget* parent = nullptr);
};

}  // namespace tarnwell
