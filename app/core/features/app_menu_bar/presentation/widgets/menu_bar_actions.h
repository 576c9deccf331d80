#pragma once

#include <QCoroTask>
#include <memory>

class QWidget;

namespace tarnwell {

class AppMenuBarCubit;
class AppMenuBarState;

// What the tab buttons do when tapped.
class MenuBarActions {
public:
    // The app menu bar state holder provided above the view, else the locator's one.
    static std::shared_ptr<AppMenuBarCubit> cubitFor(const QWidget* context);
    static void select(const QWidget* context, const AppMenuBarState& state);
    static void resetJobListStates(QWidget* context);
    // Updates the map layers' visibility, waits for it, then selects the map tab.
    static void showMapAfterLayerUpdate(QWidget* context);

private:
    [[nodiscard]] static QCoro::Task<void> updateLayersThenSelectMap(
        std::shared_ptr<AppMenuBarCubit> cubit);
};

}  // namespace tarnwell
