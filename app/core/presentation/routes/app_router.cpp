#include "app_router.h"

#include <QDebug>
#include <QLoggingCategory>

#include "app_routes.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/screens/view_builder.h"
#include "core/presentation/utils/detached_task.h"
#include "route_table.h"
#include "set_screen_name_and_log_event.h"

Q_LOGGING_CATEGORY(navigationLog, "tarnwell.navigation")

namespace tarnwell {

namespace {

QPointer<AppRouter> currentRouter;

}  // namespace

AppRouter::AppRouter(QWidget* parent) : QWidget(parent), pages_(this) {
    setObjectName(QStringLiteral("navigator"));
    currentRouter = this;
}

AppRouter::~AppRouter() {
    if (currentRouter == this) {
        currentRouter = nullptr;
    }
}

AppRouter* AppRouter::appRouter() {
    return currentRouter;
}

QWidget* AppRouter::globalNavigationKey() {
    return currentRouter;
}

void AppRouter::goNamed(const QString& name, std::any extra) {
    const Route& route = RouteTable::byName(name);
    stack_ = QStringList{AppRoutes::kWelcomeScreen};
    if (name != AppRoutes::kWelcomeScreen) {
        stack_ << name;
    }
    show(route, extra);
}

void AppRouter::pop() {
    if (!canPop()) {
        return;
    }
    stack_.removeLast();
    show(RouteTable::byName(stack_.last()), {});
}

QString AppRouter::location() const {
    return stack_.isEmpty() ? QString() : RouteTable::byName(stack_.last()).location;
}

QStringList AppRouter::stack() const {
    return stack_;
}

void AppRouter::show(const Route& route, const std::any& extra) {
    if (route.recordsScreen()) {
        // The screen does not wait for the event.
        runDetached(this, setScreenNameAndLogEvent(route.screenName, route.eventName));
    }
    TopLevelBlocs* blocs = TopLevelBlocs::of(this);
    QWidget* next =
        ViewBuilder::build([&route, &extra, blocs] { return route.build(extra, blocs); });
    // The old page may be the one whose handler is navigating now: it goes once that returns.
    pages_.show(next);
    if (isVisible()) {
        next->show();
    }
    // Once the screen is there: the developer log names the screens in the order they came.
    qCInfo(navigationLog).noquote() << QStringLiteral("Route: ") + route.location;
    emit locationChanged(route.location);
}

}  // namespace tarnwell
