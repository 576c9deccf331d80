#pragma once

#include <memory>

class QWidget;

namespace tarnwell {

class CreateAdhocJobCubit;

// What the map screen's add-job button does. The screen draws the button and calls this; the
// ad-hoc job flow registers its handler in the locator (registerLazySingleton). Without one the
// button does nothing.
class IAdhocJobButtonHandler {
public:
    virtual ~IAdhocJobButtonHandler() = default;

    // Once per map screen, when its button is made. `buttonArea` is the view that holds the
    // button and lives exactly as long as the screen: a listener parented to it goes with the
    // screen. `creation` is the root view's holder the screen read from its context (may be
    // null when none is provided); the screen does not close it.
    virtual void onAdhocJobButtonCreated(QWidget* buttonArea,
                                         std::shared_ptr<CreateAdhocJobCubit> creation) = 0;
    // At each press of the button; `buttonArea` as above.
    virtual void onAdhocJobButtonPressed(QWidget* buttonArea) = 0;

    // The registered handler, else one that does nothing.
    static std::shared_ptr<IAdhocJobButtonHandler> current();
};

}  // namespace tarnwell
