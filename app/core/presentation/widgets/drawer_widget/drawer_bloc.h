#pragma once

#include <memory>

#include "core/presentation/state/bloc.h"
#include "drawer_event.h"
#include "drawer_state.h"

class QWidget;

namespace tarnwell {

// The one drawer state holder of the application: every screen's drawer follows it. A state
// equal to the current one is never emitted; a refresh therefore emits the reset state first.
class DrawerBloc : public Bloc<DrawerEvent, DrawerState> {
public:
    DrawerBloc();

    // The holder provided above the view; nothing when no provider is there.
    static std::shared_ptr<DrawerBloc> find(const QWidget* context);
    // As find, but throws std::logic_error when no provider is there.
    static std::shared_ptr<DrawerBloc> of(const QWidget* context);

protected:
    [[nodiscard]] QCoro::Task<void> onEvent(DrawerEvent event) override;

private:
    void showDefaultView();
    void refreshDefaultView();
    void refreshExpandedView();
    void dragToDefaultView();
    void dragUpToExpandedView();
    void dragDownToCollapsedView();
    void closeDrawer();
};

}  // namespace tarnwell
