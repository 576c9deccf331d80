#pragma once

#include "top_level_blocs.h"

class QWidget;

namespace tarnwell {

class AppRouter;

// Wraps the application view in the shared state holders it is given and the two navigation
// listeners.
// The listeners take the sign-in and the registration state holders at once, so both exist
// from the first frame; either is skipped while its feature has not registered it.
TopLevelBlocs* registerTopLevelBlocs(QWidget* applicationView, AppRouter& router,
                                     const ProvideStateHolders& provide);

}  // namespace tarnwell
