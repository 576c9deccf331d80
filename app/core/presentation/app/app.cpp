/*
 * Assembles the root view in a set order: the router exists before the state holders, whose
 * listeners navigate on it, and the first theme is applied before the welcome screen is opened.
 * Later resizes run applyTheme again, while connectivity events go to ConnectivityStatus without
 * touching the view.
 */
#include "app.h"

#include <QLocale>
#include <QVBoxLayout>

#include "connectivity_changes.h"
#include "core/presentation/device/window_resize_watcher.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "register_top_level_blocs.h"

namespace tarnwell {

namespace {

void rememberLatest(const QList<ConnectivityResult>& results) {
    // The last entry wins; an empty list keeps the earlier status.
    if (!results.isEmpty()) {
        ConnectivityStatus::set(results.last());
    }
}

}  // namespace

App::App(ProvideStateHolders provide, QWidget* parent)
    : QWidget(parent), router_(new AppRouter(this)) {
    setObjectName(QStringLiteral("app"));
    const QLocale newZealand(QLocale::English, QLocale::NewZealand);
    // The default serves QLocale objects made later, setLocale this view and its children.
    QLocale::setDefault(newZealand);
    setLocale(newZealand);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(router_);

    blocs_ = registerTopLevelBlocs(this, *router_, provide);
    subscription_ = connect(&ConnectivityChanges::instance(), &ConnectivityChanges::changed, this,
                            &rememberLatest);
    applyTheme();
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &App::applyTheme);
    router_->goNamed(AppRoutes::kWelcomeScreen);
}

App::~App() {
    disconnect(subscription_);
}

void App::applyTheme() {
    const ThemeData& theme = getAppTheme(this);
    // Themes are compared by address, so a resize within one theme does not apply the style sheet
    // again. theme_ keeps that address, so the theme must outlive the view.
    if (&theme == theme_) {
        return;
    }
    theme_ = &theme;
    ThemeStyleSheet::apply(this, theme);
}

}  // namespace tarnwell
