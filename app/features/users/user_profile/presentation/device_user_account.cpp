/*
 * Builds the account tab from top to bottom: a scrolling body, a fixed bar of links and, if one
 * was given, the app menu bar. The body's rows take their values once, during construction, from
 * the shared preferences and the app settings. The link bar is also built in the constructor,
 * which sets links_ before showEvent can use it to adjust the left margin to the device.
 */
#include "device_user_account.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "settings/app_settings_helper.h"
#include "user_account_texts.h"
#include "widgets/app_link.h"
#include "widgets/app_link_addresses.h"
#include "widgets/app_version_widget.h"
#include "widgets/build_id_widget.h"
#include "widgets/erp_instance_name_widget.h"
#include "widgets/support_code_widget.h"
#include "widgets/test_option_section.h"
#include "widgets/user_info_widget.h"

namespace tarnwell {

namespace {

// A value of the stored context; the registration writes them all, so a missing one shows as
// empty.
QString stored(const QString& key) {
    const SharedPreferences& store = SharedPreferences::instance();
    // A store that is not loaded yet gives an empty text, just as a missing key does, so the rows
    // can be built either way.
    if (!store.isLoaded()) {
        return {};
    }
    return store.getString(key).value_or(QString());
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return line;
}

}  // namespace

DeviceUserAccount::DeviceUserAccount(QWidget* appMenuBar, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DeviceUserAccount"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DeviceUserAccount { background-color: white; }"));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the body, which is why buildBody creates it without a
    // parent; its layout is already in place by then.
    scroll->setWidget(buildBody());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch gives the spare height to the scroll area, so the links and the menu bar stay at
    // the bottom.
    layout->addWidget(scroll, 1);
    layout->addWidget(buildLinks());
    if (appMenuBar != nullptr) {
        appMenuBar->setParent(this);
        layout->addWidget(appMenuBar);
    }
}

int DeviceUserAccount::rowSpacing() {
    // A row puts this space both above and below itself and the body's layout adds none, so
    // neighbouring rows are 24 pixels apart in a test build and 48 otherwise.
    return AppSettingsHelper::isTestApp() ? 12 : 24;
}

QWidget* DeviceUserAccount::buildBody() {
    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("userAccountBody"));
    body->setStyleSheet(QStringLiteral("#userAccountBody { background-color: white; }"));
    const int spacing = rowSpacing();
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    layout->addWidget(new UserInfoWidget(stored(RegistrationLocalStorage::kUsername),
                                         stored(RegistrationLocalStorage::kTenantName), body));
    layout->addSpacing(16);
    layout->addWidget(divider(body));
    layout->addWidget(new ERPInstanceNameWidget(stored(RegistrationLocalStorage::kErpInstanceName),
                                                spacing, body));
    layout->addWidget(
        new SupportCodeWidget(stored(RegistrationLocalStorage::kSupportCode), spacing, body));
    layout->addWidget(new AppVersionWidget(AppSettingsHelper::appVersionBuilder(), spacing, body));
    layout->addWidget(new BuildIDWidget(stored(RegistrationLocalStorage::kBuildId), spacing, body));
    // The notifier is resolved from the locator in test builds only, so other builds need no
    // registration of it for this tab.
    if (AppSettingsHelper::isTestApp()) {
        layout->addWidget(new TestOptionSection(sl().get<MockCrashSyncNotifier>(), body));
    }
    layout->addStretch();
    return body;
}

QWidget* DeviceUserAccount::buildLinks() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("userAccountLinks"));
    links_ = new QHBoxLayout(bar);
    links_->setContentsMargins(24, 8, 24, 8);
    links_->setSpacing(24);
    links_->addWidget(new AppLink(UserAccountTexts::kTermsOfUse, AppLinkAddresses::kTestTermsOfUse,
                                  AppLinkAddresses::kTermsOfUse, bar));
    links_->addWidget(new AppLink(UserAccountTexts::kPrivacyPolicy,
                                  AppLinkAddresses::kTestPrivacyPolicy,
                                  AppLinkAddresses::kPrivacyPolicy, bar));
    links_->addStretch();
    return bar;
}

void DeviceUserAccount::showEvent(QShowEvent* event) {
    // From the left edge on phones, from near the middle on tablets.
    const int left = DeviceManager::isMobile(this) ? 24 : width() * 2 / 5;
    // Worked out again at each show, from the width at that moment: a tablet width of 1000 gives
    // 1000 * 2 / 5 = 400, while a phone gets 24, the same as the body's left margin.
    links_->setContentsMargins(left, 8, 24, 8);
    QWidget::showEvent(event);
}

}  // namespace tarnwell
