#pragma once

#include <QMetaObject>
#include <QWidget>

#include "top_level_blocs.h"

namespace tarnwell {

class AppRouter;
struct ThemeData;

// The root view: provides the shared state holders, hosts the route table, fixes the language
// to English (New Zealand), wraps every screen in the small or the large theme by device class
// and orientation, keeps the connectivity status up to date and navigates on sign-in and
// registration. It opens at the welcome screen. What it provides is declared by the given
// function.
class App : public QWidget {
    Q_OBJECT
public:
    explicit App(ProvideStateHolders provide, QWidget* parent = nullptr);
    ~App() override;

    AppRouter* router() const { return router_; }
    TopLevelBlocs* blocs() const { return blocs_; }
    const ThemeData* theme() const { return theme_; }

private:
    void applyTheme();

    AppRouter* router_;
    TopLevelBlocs* blocs_;
    const ThemeData* theme_ = nullptr;
    QMetaObject::Connection subscription_;
};

}  // namespace tarnwell
