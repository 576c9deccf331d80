/*
 * Builds the box of test options and links each control to the state behind it. Choosing a form
 * stores the name in FormDemoOptionState and has the demo bloc prepare it; pressing the button has
 * the bloc perform it, and the resulting state opens the demo page or shows a failure notice. The
 * mock error checkbox and the MockCrashSyncNotifier are bound in both directions, with signals
 * blocked on the way back. The bloc is optional, but the notifier must not be null, because the
 * constructor reads it.
 */
#include "test_option_section.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/presentation/widgets/force_sync_orvale_server_widget.h"
#include "features/form_demo/presentation/bloc/form_demo_bloc.h"
#include "features/form_demo/presentation/pages/form_demo_builder_page.h"
#include "features/users/user_profile/presentation/user_account_texts.h"
#include "form_demo_option_state.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

namespace {

const QColor kFormDemoFailureBackground(0x32, 0x32, 0x32);
constexpr std::chrono::milliseconds kFormDemoFailureNotice{2000};

}  // namespace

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
    formDemoChoice_ = buildFormDemoChoice(box);
    forceSync_ = new ForceSyncOrvaleServerWidget(box);
    mockCheckbox_ = new QCheckBox(kMockPropertyDataDownloadError, box);
    mockCheckbox_->setObjectName(QStringLiteral("MockPropertyDataDownloadError"));
    applyTextStyle(mockCheckbox_, FigmaTextTheme::BodyRegularL());
    // Takes over the notifier's present value before toggled is connected, so building the section
    // does not write to the notifier.
    showMockSwitch();
    connect(mockCheckbox_, &QCheckBox::toggled, this,
            [this](bool checked) { mockCrash_->setMockPropertyDataDownloadError(checked); });
    connect(mockCrash_.get(), &MockCrashSyncNotifier::changed, this,
            &TestOptionSection::showMockSwitch);

    auto* inner = new QVBoxLayout(box);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(12);
    inner->addWidget(formDemoChoice_);
    inner->addWidget(forceSync_);
    inner->addWidget(mockCheckbox_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(8);
    layout->addWidget(heading);
    layout->addWidget(box);
}

QWidget* TestOptionSection::buildFormDemoChoice(QWidget* box) {
    auto* choice = new QWidget(box);
    choice->setObjectName(QStringLiteral("formDemoChoice"));
    option_->setObjectName(QStringLiteral("FormDemoOption"));
    // The combo box was created as a child of the section and moves here, under the widget that
    // the bloc is provided to.
    option_->setParent(choice);
    for (const QString& name : FormDemoOptionState::formNames()) {
        option_->addItem(name);
    }
    // Selects the item with this text, which is index 5 for the default form; a name that is not
    // in the list would leave the first item selected.
    option_->setCurrentText(FormDemoOptionState::selectedForm());
    if (sl().isRegistered<FormDemoBloc>()) {
        formDemo_ = sl().get<FormDemoBloc>();
        // Only the choice's views find it, so the rest of the box keeps the root's holders.
        auto* provider = new TopLevelBlocs(choice);
        provider->provide<FormDemoBloc>(formDemo_);
        // Prepares the stored form at once, so the button can be pressed without choosing first.
        // The connection follows, so a state change raised inside this call would not reach
        // showFormDemoState.
        formDemo_->add(PrepareFormDemoEvent{FormDemoOptionState::selectedForm()});
        connect(formDemo_.get(), &StateHolderBase::stateChanged, this,
                &TestOptionSection::showFormDemoState);
    }
    // textActivated fires for a choice made by the user, not for setCurrentText, so the initial
    // selection above does not prepare the form a second time.
    connect(option_, &QComboBox::textActivated, this, [this](const QString& name) {
        FormDemoOptionState::setSelectedForm(name);
        if (formDemo_) {
            formDemo_->add(PrepareFormDemoEvent{name});
        }
    });
    button_ =
        new FigmaRoundButtonLarge(choice, QStringLiteral("Form Demo"),
                                  [this] {
                                      // The signal goes out even without a bloc, and directly
                                      // connected receivers run before the bloc gets its event.
                                      emit formDemoRequested(FormDemoOptionState::selectedForm());
                                      if (formDemo_) {
                                          formDemo_->add(PerformFormDemoEvent{});
                                      }
                                  },
                                  {.fontWeight = QFont::DemiBold});
    button_->setObjectName(QStringLiteral("FormDemoButton"));
    auto* layout = new QVBoxLayout(choice);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(option_);
    layout->addWidget(button_, 0, Qt::AlignLeft);
    return choice;
}

void TestOptionSection::showFormDemoState() {
    const FormDemoState& state = formDemo_->state();
    if (const auto* success = std::get_if<FormDemoSuccess>(&state)) {
        // Opened from the choice rather than from the section, since the bloc is provided at the
        // choice.
        FormDemoBuilderPage::route(formDemoChoice_, success->model.builder);
    } else if (const auto* failure = std::get_if<FormDemoFailure>(&state)) {
        // Without a page host the notice is dropped; states other than success and failure change
        // nothing here.
        if (quillmere::PageHost* host = quillmere::PageHost::of(this)) {
            host->showSnackBar(failure->message, kFormDemoFailureBackground,
                               kFormDemoFailureNotice);
        }
    }
}

void TestOptionSection::showMockSwitch() {
    // Follows the notifier without sending the value back to it.
    const QSignalBlocker quiet(mockCheckbox_);
    mockCheckbox_->setChecked(mockCrash_->mockPropertyDataDownloadError());
}

}  // namespace tarnwell
