#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/presentation/utils/page_switcher.h"

namespace tarnwell {

class AppMenuBarCubit;
class AppMenuBarState;

// The home screen: the tab screen of the selected tab and nothing else; each tab screen carries
// the app menu bar at its bottom. A tab change replaces the tab screen by a new one.
class HomeNavigation : public QWidget {
    Q_OBJECT
public:
    using AfterBuild = std::function<QCoro::Task<void>()>;

    explicit HomeNavigation(AfterBuild afterBuild = {}, QWidget* parent = nullptr);
    ~HomeNavigation() override;

    // The home screen's scaffold, a lasting view for parts whose own view may be gone.
    static QWidget* globalKey();

    QWidget* tabScreen() const { return tabs_.current(); }

    // The tab screen of a state; an empty view for any other.
    static QWidget* buildTabScreen(const AppMenuBarState& state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void scheduleAfterBuild();

    AfterBuild afterBuild_;
    std::shared_ptr<AppMenuBarCubit> cubit_;
    QWidget* scaffold_;
    QWidget* tabHost_;
    PageSwitcher tabs_;
    bool built_ = false;
};

}  // namespace tarnwell
