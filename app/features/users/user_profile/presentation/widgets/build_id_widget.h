#pragma once

#include "settings_display_widget.h"

namespace tarnwell {

// The build id row; not shown at all for the build id "999".
class BuildIDWidget : public SettingsDisplayWidget {
    Q_OBJECT
public:
    BuildIDWidget(const QString& value, int verticalSpacing, QWidget* parent = nullptr);

    static bool isShownFor(const QString& buildId);
};

}  // namespace tarnwell
