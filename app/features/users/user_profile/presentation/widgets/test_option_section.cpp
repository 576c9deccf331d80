#include "test_option_section.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/presentation/widgets/force_sync_orvale_server_widget.h"
#include "features/users/user_profile/presentation/user_account_texts.h"
#include "form_demo_option_state.h"

namespace tarnwell {

TestOptionSection::TestOptionSection(std::shared_ptr<MockCrashSyncNotifier> mockCrash,
                                     QWidget* parent)
    : QWidget(parent),
      mockCrash_(std::move(mockCrash)),
      option_(new QComboBox(this)),
      button_(nullptr),
      forceSync_(nullptr),
      mockCheckbox_(nullptr) {
    setObjectName(QStringLiteral("TestOptionSection"));
    auto* heading =
        new QLabel(UserAccountTexts::kTestOptions + UserAccountTexts::kTestOptionsNote, this);
    heading->setObjectName(QStringLiteral("testOptionsHeading"));
    applyTextStyle(heading, FigmaTextTheme::BodySemiBoldL());

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("testOptionsBox"));
    box->setStyleSheet(
        QStringLiteral("#testOptionsBox { border: 1px solid #BDBDBD; border-radius: 8px; }"));
    option_->setObjectName(QStringLiteral("FormDemoOption"));
    option_->setParent(box);
    for (const QString& name : FormDemoOptionState::formNames()) {
        option_->addItem(name);
    }
    option_->setCurrentText(FormDemoOptionState::selectedForm());
    connect(option_, &QComboBox::textActivated, this,
            [](const QString& name) { FormDemoOptionState::setSelectedForm(name); });
    button_ = new FigmaRoundButtonLarge(
        box, QStringLiteral("Form Demo"),
        [this] { emit formDemoRequested(FormDemoOptionState::selectedForm()); },
        {.fontWeight = QFont::DemiBold});
    button_->setObjectName(QStringLiteral("FormDemoButton"));
    forceSync_ = new ForceSyncOrvaleServerWidget(box);
    mockCheckbox_ = new QCheckBox(kMockPropertyDataDownloadError, box);
    mockCheckbox_->setObjectName(QStringLiteral("MockPropertyDataDownloadError"));
    applyTextStyle(mockCheckbox_, FigmaTextTheme::BodyRegularL());
    showMockSwitch();
    connect(mockCheckbox_, &QCheckBox::toggled, this,
            [this](bool checked) { mockCrash_->setMockPropertyDataDownloadError(checked); });
    connect(mockCrash_.get(), &MockCrashSyncNotifier::changed, this,
            &TestOptionSection::showMockSwitch);

    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(12);
    inner->addWidget(option_);
    inner->addWidget(button_, 0, Qt::AlignLeft);
    inner->addWidget(forceSync_);
    inner->addWidget(mockCheckbox_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(8);
    layout->addWidget(heading);
    layout->addWidget(box);
}

void TestOptionSection::showMockSwitch() {
    // Follows the notifier without sending the value back to it.
    const QSignalBlocker quiet(mockCheckbox_);
    mockCheckbox_->setChecked(mockCrash_->mockPropertyDataDownloadError());
}

}  // namespace tarnwell
