#pragma once

#include <QMetaObject>
#include <QWidget>

namespace tarnwell {

class AppRouter;
class TopLevelBlocs;
struct ThemeData;

// The root view: provides the shared state holders, hosts the route table, fixes the language
// to English (New Zealand), wraps every screen in the small or the large theme by device class
// and orientation, keeps the connectivity status up to date and navigates on sign-in and
// registration. It opens at the welcome screen.
class App : public QWidget {
    Q_OBJECT
public:
    explicit App(QWidget* parent = nullptr);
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
