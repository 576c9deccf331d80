#pragma once

#include "settings_display_widget.h"

namespace tarnwell {

// The application's version and build number.
class AppVersionWidget : public SettingsDisplayWidget {
    Q_OBJECT
public:
    AppVersionWidget(const QString& value, int verticalSpacing, QWidget* parent = nullptr);
};

}  // namespace tarnwell
