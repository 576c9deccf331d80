#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <any>

#include "core/presentation/utils/page_switcher.h"
#include "route.h"

namespace tarnwell {

// The navigator: shows the page of the current location. Going to a route replaces the whole
// page stack by that route's stack; every named route lies on top of the welcome page, which is
// built only when it comes to the top.
class AppRouter : public QWidget {
    Q_OBJECT
public:
    explicit AppRouter(QWidget* parent = nullptr);
    ~AppRouter() override;

    // The router of the root view, nothing before it exists.
    static AppRouter* appRouter();
    // The navigator's view, from which parts without a view of their own reach the screen.
    static QWidget* globalNavigationKey();

    // Throws std::invalid_argument for a name without a route.
    void goNamed(const QString& name, std::any extra = {});
    bool canPop() const { return stack_.size() > 1; }
    void pop();

    QString location() const;
    // The route names of the stack, the top last.
    QStringList stack() const;
    QWidget* currentPage() const { return pages_.current(); }

signals:
    void locationChanged(const QString& location);

private:
    void show(const Route& route, const std::any& extra);

    QStringList stack_;
    PageSwitcher pages_;
};

}  // namespace tarnwell
