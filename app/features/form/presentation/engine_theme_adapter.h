#pragma once

#include <memory>

#include "core/presentation/theme/theme_data.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

class QWidget;

namespace tarnwell {

// The forms engine reads the application's theme through the slots it knows.
class EngineThemeAdapter {
public:
    static quillmere::EngineTheme fromTheme(const ThemeData& theme);
    // The theme in force where the form is shown: the large one on a tablet in portrait.
    static std::shared_ptr<const quillmere::EngineTheme> forView(const QWidget* context);
};

}  // namespace tarnwell
