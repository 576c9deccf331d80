// A sample body holding every row and box kind, the status pills and the round buttons, drawn into
// PNG files for review on a phone and on a tablet in portrait.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/presentation/widgets/figma/contacts_section.h"
#include "core/presentation/widgets/figma/contacts_section_box.h"
#include "core/presentation/widgets/figma/default_element_content_with_html.h"
#include "core/presentation/widgets/figma/email_list_element_content.h"
#include "core/presentation/widgets/figma/email_value_widget.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/expandable_section_box.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/generic_expandable_section_box.h"
#include "core/presentation/widgets/figma/html_element_content.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/figma/info_icons.h"
#include "core/presentation/widgets/figma/multi_value_widget.h"
#include "core/presentation/widgets/figma/name_widget.h"
#include "core/presentation/widgets/figma/phone_list_element_content.h"
#include "core/presentation/widgets/figma/phone_value_widget.h"
#include "core/presentation/widgets/figma/section_box_with_action.h"
#include "core/presentation/widgets/figma/status_pill.h"
#include "core/presentation/widgets/figma/value_widget_with_icon.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "support/info_fixture.h"

namespace tarnwell {
namespace {

// A row of a name view and any value view, as the record pages lay out links and icons.
class NameAndValueRow : public IElementContent {
public:
    using IElementContent::IElementContent;

    // The name gets the width it needs and the value the rest, through the stretch factors 0 and
    // 1. Both are aligned to the top, so a tall value does not pull the name down. Both widgets
    // are used unchecked, so the row has to be made with a name and a value. It is returned
    // without a parent, and the caller has to place it.
    QWidget* build(const QWidget* context) const override {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        QWidget* name = nameWidget()->build(context);
        // Maximum makes the size hint the upper limit of the width, so the name does not spread
        // into space meant for the value.
        name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        layout->addWidget(name, 0, Qt::AlignTop);
        layout->addWidget(valueWidget()->build(context), 1, Qt::AlignTop);
        return row;
    }
};

std::shared_ptr<INameWidget> sampleName(const QString& text) {
    return std::make_shared<DefaultNameWidget>(text);
}

// For values that bring a widget of their own, such as a phone link or a text with an icon.
std::shared_ptr<IElementContent> linked(const QString& label, std::shared_ptr<IValueWidget> value) {
    return std::make_shared<NameAndValueRow>(sampleName(label), std::move(value));
}

// The texts for the collapsed and the expanded state are the same, so a difference between the two
// states comes from the layout and not from the wording.
Header collapsedHeader() {
    Header header;
    header.label = QStringLiteral("Inspection");
    header.value = "Annual hydrant and valve inspection along the whole of Harrowgate Lane";
    header.expandedLabel = QStringLiteral("Inspection");
    header.expandedValue = "Annual hydrant and valve inspection along the whole of Harrowgate Lane";
    header.trailingIcon = QStringLiteral("EditPencil");
    // Set explicitly, so that the box starts with its rows folded away under the header.
    header.expandedByDefault = false;
    return header;
}

// Here the value is a JSON array with one object for each value. The entries differ in their keys:
// the first has a colour, the second a type and a colour, the third its text alone, so the drawing
// also covers entries with keys left out.
Header multiValueHeader() {
    Header header;
    header.headerType = ItemHeaderType::multiValue;
    header.trailingIcon = QStringLiteral("Attachment");
    header.value = Json::parse(R"([
        {"Value": "Hydrant H-104", "Colour": "Default"},
        {"Value": "2024-03-05", "Type": "Date", "Colour": "Default"},
        {"Value": "Overdue"}
    ])");
    return header;
}

// The builder for the collapsed state of the generic box. It ignores the controller, so the label
// is there to be drawn and cannot open the box.
QWidget* showMore(const QWidget*, ExpandController*) {
    auto* button = new QLabel(QStringLiteral("Show history"));
    button->setStyleSheet(QStringLiteral("color: #7827FF; font-weight: 600;"));
    return button;
}

// The counterpart for the expanded state, just as passive: it leaves the controller alone too.
QWidget* showLess(const QWidget*, ExpandController*) {
    auto* button = new QLabel(QStringLiteral("Hide"));
    button->setStyleSheet(QStringLiteral("color: #7827FF; font-weight: 600;"));
    return button;
}

// Builds the body from the inside out: rows go into boxes and boxes into sections. The
// RootContainer helpers append to the list passed as their last argument, so the order of the
// calls is the order of the sections: general, contacts, safety, reportable.
QList<std::shared_ptr<IInfoSection>> sampleBody() {
    QList<std::shared_ptr<ISectionBox>> general;
    // One default box with four kinds of row: a plain one, one whose name and value both take the
    // flagged colour, and the two HTML kinds.
    RootContainer::addDefaultSectionBox(
        {testing::InfoTest::row(QStringLiteral("Job No:"), QStringLiteral("J-2024-0117")),
         std::make_shared<DefaultElementContent>(
             std::make_shared<NameWidget>(QStringLiteral("Priority:"), FigmaColors::kFlagged),
             std::make_shared<DefaultValueWidget>(QStringLiteral("Urgent: water leaking onto the "
                                                                 "footway beside the school gate"),
                                                  FigmaColors::kFlagged)),
         std::make_shared<HtmlElementContent>(
             sampleName(QStringLiteral("Notes:")),
             std::make_shared<DefaultValueWidget>(
                 QStringLiteral("Meet <b>Sam</b> at the <i>north</i> gate.<br>Bring the "
                                "<u>valve key</u>."))),
         std::make_shared<DefaultElementContentWithHtml>(
             sampleName(QStringLiteral("Access:")),
             std::make_shared<DefaultValueWidget>(
                 QStringLiteral("Gate code <b>4711</b>, then <i>left</i>")))},
        general);
    // The action is passed as a builder instead of a finished widget, so the box decides when it
    // is made.
    general << std::make_shared<SectionBoxWithAction>(
        QList<std::shared_ptr<IElementContent>>{
            testing::InfoTest::row(QStringLiteral("Status:"), QStringLiteral("In progress")),
            linked(QStringLiteral("Risk:"),
                   std::make_shared<ValueWidgetWithIcon>(QStringLiteral("See assessment"),
                                                         [](const QWidget*) {
                                                             // The picture gets a holder with a margin of 8 on
                                                             // each side; a picture 20 wide therefore asks for 20
                                                             // + 8 + 8 = 36.
                                                             auto* box = new QWidget;
                                                             auto* layout = new QHBoxLayout(box);
                                                             layout->setContentsMargins(8, 8, 8, 8);
                                                             layout->addWidget(InfoIcons::picture(
                                                                 InfoIcons::kHealthAndSafety, 20));
                                                             return box;
                                                         }))},
        [](const QWidget*) { return InfoIcons::edit(20); });
    // The same box class is used twice in a row, first with a plain text header that starts
    // collapsed, then with the header that holds several values.
    general << std::make_shared<ExpandableSectionBox>(
        QList<std::shared_ptr<IElementContent>>{
            testing::InfoTest::row(QStringLiteral("Valve:"), QStringLiteral("V-12"))},
        collapsedHeader());
    general << std::make_shared<ExpandableSectionBox>(
        QList<std::shared_ptr<IElementContent>>{
            testing::InfoTest::row(QStringLiteral("Flow:"), QStringLiteral("12 l/s")),
            testing::InfoTest::row(QStringLiteral("Pressure:"), QStringLiteral("3.1 bar"))},
        multiValueHeader());
    // This box has no Header; what it shows in either state besides its row comes from the two
    // button builders.
    general << std::make_shared<GenericExpandableSectionBox>(
        QList<std::shared_ptr<IElementContent>>{
            testing::InfoTest::row(QStringLiteral("Last visit:"), QStringLiteral("05/03/24"))},
        showMore, showLess);

    QList<std::shared_ptr<IInfoSection>> sections;
    // Called once the general boxes are complete, because the helper adds no section for an empty
    // list.
    RootContainer::addGeneralSection(general, sections);

    // Phones and emails appear as lists and as single linked values, so both forms can be compared
    // in one box. The last row mixes a phone number with trailing text, an email address and plain
    // text in one MultiValueWidget.
    const QList<std::shared_ptr<ISectionBox>> contacts{
        std::make_shared<ContactsSectionBox>(QList<std::shared_ptr<IElementContent>>{
            testing::InfoTest::row(QStringLiteral("Full Name :"), QStringLiteral("Ana Field")),
            std::make_shared<PhoneListElementContent>(
                sampleName(QStringLiteral("Phone :")),
                std::make_shared<PhoneListValueWidget>(
                    QStringList{"+44 20 7946 0000", "07700 900123"})),
            std::make_shared<EmailListElementContent>(
                sampleName(QStringLiteral("Email :")),
                std::make_shared<EmailListValueWidget>(
                    QStringList{"Ana.Field@Harrowgate.gov.uk", "ops@harrowgate.gov.uk"})),
            linked(QStringLiteral("Mobile:"),
                   std::make_shared<PhoneValueWidget>(QStringLiteral("07700 900456"))),
            linked(QStringLiteral("Email:"),
                   std::make_shared<EmailValueWidget>(QStringLiteral("depot@harrowgate.gov.uk"))),
            linked(QStringLiteral("Reach:"),
                   std::make_shared<MultiValueWidget>(QList<Json>{
                       Json::parse(R"json({"ValueType": "PhoneNumber", "Value": "01632 960001",
                                       "ExtraTrailingText": "(office)"})json"),
                       Json::parse(R"({"ValueType": "Email", "Value": "desk@harrowgate.gov.uk"})"),
                       Json::parse(R"({"ValueType": "Text", "Value": "Site cabin"})")}))})};
    // Appended directly and not through a RootContainer helper, so there is no check for an empty
    // box list on the way.
    sections << std::make_shared<ContactsSection>(
        true, DefaultSectionLabel(ContactsSection::contactsSectionLabel), contacts);

    // The last two sections start from lists of their own. The helpers append, so passing the
    // general list again would repeat its boxes in the safety section.
    QList<std::shared_ptr<ISectionBox>> safety;
    RootContainer::addDefaultSectionBox(
        {testing::InfoTest::row(QStringLiteral("Hazard:"), QStringLiteral("Live traffic"))},
        safety);
    // This section reports showLabel() as false, unlike the general and the reportable one, so no
    // heading is to be expected above its box.
    RootContainer::addHealthAndSafetySection(safety, sections);
    QList<std::shared_ptr<ISectionBox>> reportable;
    RootContainer::addDefaultSectionBox(
        {testing::InfoTest::row(QStringLiteral("Owner:"), QStringLiteral("Harrowgate Water"))},
        reportable);
    RootContainer::addReportableSection(reportable, sections);
    return sections;
}

class InfoBlocksScreenshotsTest : public testing::InfoTest {
protected:
    // The base SetUp() comes first because window_ is used straight after it. The flag makes Qt
    // fill the widget with the palette's Window colour; a child widget without it would let its
    // parent show through.
    void SetUp() override {
        InfoTest::SetUp();
        QPalette ground = window_->palette();
        ground.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        window_->setPalette(ground);
        window_->setAutoFillBackground(true);
    }
};

// One pass for each device width, each with a body built afresh, so that nothing laid out for the
// phone is carried over to the tablet.
TEST_F(InfoBlocksScreenshotsTest, ASampleBodyWithEveryRowAndBoxKind) {
    for (const auto& [suffix, size] : {std::pair{"mobile", testing::kPhone},
                                       std::pair{"tablet_portrait", testing::kTabletPortrait}}) {
        // Just the width is the device's own. The height of 2200 gives the long body far more room
        // than a screen would.
        window_->resize(size.width(), 2200);
        auto* body = place(new InfoDetailsContainer(sampleBody(), context()), true);
        settle();
        // The suffix keeps the two captures apart: info_blocks_body_mobile and
        // info_blocks_body_tablet_portrait.
        testing::saveScreenshot(window_.get(),
                                QStringLiteral("info_blocks_body_") + QLatin1String(suffix));
        // Deleting the container also takes its item out of the layout. The loop then removes what
        // is left in the column, such as stretches; takeAt() hands over ownership, so the items
        // are deleted here. Without this the second body would share the column with the remains
        // of the first.
        delete body;
        while (column_->count() > 0) {
            delete column_->takeAt(0);
        }
    }
}

// Sign In and Back are given a callback that does nothing, Next and Sync Data none at all, so the
// picture holds buttons with and without an action. Sync Data is therefore coloured through the
// fields for the disabled state.
TEST_F(InfoBlocksScreenshotsTest, StatusPillsAndRoundButtons) {
    // A style sheet set on the window also applies to its children, so the pills and buttons added
    // below take it on.
    ThemeStyleSheet::apply(window_.get(), smallTheme());
    window_->resize(testing::kPhone);
    auto* pills = new QWidget;
    auto* pillRow = new QHBoxLayout(pills);
    pillRow->setSpacing(8);
    pillRow->addWidget(new StatusPill(QStringLiteral("In Progress"), QColor(0x1E, 0x7B, 0x34),
                                      QColor(0xE6, 0xF4, 0xEA)));
    pillRow->addWidget(new StatusPill(QStringLiteral("Overdue"), Qt::white, FigmaColors::kFlagged));
    // A pill with an empty text, to have that case in the picture as well.
    pillRow->addWidget(new StatusPill(QString(), Qt::white, FigmaColors::kAccent));
    // Takes up the spare width, so the pills are not stretched across the row.
    pillRow->addStretch(1);
    column_->addWidget(pills);
    // The icon is drawn here, so the picture needs no image file. A new pixmap has undefined
    // content, which is why it is filled with transparency before painting.
    QPixmap tick(20, 20);
    tick.fill(Qt::transparent);
    {
        // The painter has a scope of its own because it has to finish with the pixmap before the
        // pixmap is copied into a QIcon below.
        QPainter painter(&tick);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 3));
        // With a pen 3 wide the stroke reaches about 2 beyond its end points, so from (3, 10) to
        // (17, 4) it stays inside the 20 by 20 pixmap.
        painter.drawPolyline(QPolygonF{{3, 10}, {8, 15}, {17, 4}});
    }
    column_->addWidget(new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Sign In"), [] {},
                                                 {.fontWeight = QFont::DemiBold}),
                       0, Qt::AlignLeft);
    column_->addWidget(new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Next"), {}), 0,
                       Qt::AlignLeft);
    column_->addWidget(
        new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Sync Data"), {},
                                  {.disabledBackGroundColor = QColor(0x1E, 0x7B, 0x34),
                                   .disabledForeGroundColor = QColor(Qt::white),
                                   .fontWeight = QFont::DemiBold,
                                   .icon = QIcon(tick)}),
        0, Qt::AlignLeft);
    column_->addWidget(new FigmaRoundButtonLarge(window_.get(), QStringLiteral("Back"), [] {},
                                                 {.backgroundColor = QColor(Qt::white),
                                                  .foregroundColor = FigmaColors::kAccent}),
                       0, Qt::AlignLeft);
    column_->setSpacing(12);
    column_->setContentsMargins(16, 16, 16, 16);
    // The stretch collects the free height at the bottom and keeps the rows together at the top.
    column_->addStretch(1);
    // These widgets went into column_ directly and not through place(), so the window is shown
    // here before the layout settles.
    window_->show();
    settle();
    testing::saveScreenshot(window_.get(), QStringLiteral("info_pills_and_round_buttons_mobile"));
}

}  // namespace
}  // namespace tarnwell
