// The gaps between the sections, boxes and rows of an info body, measured from the laid-out
// views in both layouts that have gaps of their own.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/figma/column_entry.h"
#include "core/presentation/widgets/figma/default_section_box.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/general_section.h"
#include "core/presentation/widgets/figma/generic_expandable_section_box.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/figma/section_box_frame.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "core/presentation/widgets/figma/value_widget_with_icon.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "support/info_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

// The expected measures of one layout, with the window size that selects it. boxGap holds between
// neighbouring boxes and also between a section's label and its first box.
struct DeviceGaps {
    const char* name;
    QSize window;
    int sectionGap;
    int boxGap;
    QMargins bodyPadding;
    QMargins boxPadding;
};

// QMargins takes left, top, right, bottom: on the phone the first section starts at x 16 and y 20,
// and each box insets its rows by 12 at the sides and 14 above.
const DeviceGaps kLayouts[] = {
    {"phone", testing::kPhone, 20, 8, QMargins(16, 20, 16, 56), QMargins(12, 14, 12, 14)},
    {"tablet portrait", testing::kTabletPortrait, 24, 12, QMargins(36, 28, 36, 72),
     QMargins(20, 16, 20, 16)},
};

// The counts are nested: boxes in each section, rows in each box. {3, 1, 3} gives 3 sections, 3
// boxes and 9 rows.
struct BodyShape {
    int sections;
    int boxes;
    int rows;
};

class InfoBlocksSpacingTest : public testing::InfoTest {
protected:
    // Builds an even body through the RootContainer helpers and places it in the window. The
    // counts have to be at least 1: no rows add no box, and no boxes add no section. A test that
    // wants another body afterwards deletes this one first.
    InfoDetailsContainer* body(const BodyShape& shape) {
        QList<std::shared_ptr<IInfoSection>> sections;
        for (int s = 0; s < shape.sections; ++s) {
            QList<std::shared_ptr<ISectionBox>> boxes;
            for (int b = 0; b < shape.boxes; ++b) {
                QList<std::shared_ptr<IElementContent>> rows;
                for (int r = 0; r < shape.rows; ++r) {
                    rows << row(QStringLiteral("Name %1:").arg(r), QStringLiteral("Value"));
                }
                RootContainer::addDefaultSectionBox(rows, boxes);
            }
            RootContainer::addGeneralSection(boxes, sections);
        }
        return place(new InfoDetailsContainer(sections, context()), true);
    }

    // Until the generic box's body is shown and opened to its end.
    static void waitForTheBoxOpen(QWidget& view) {
        // A failing ASSERT leaves this helper alone and not the test that called it, so callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(testing::waitUntil(
            [&view] {
                // Looked up again on each poll, so a body created as late as the expansion is
                // found too.
                const auto* body = view.findChild<QWidget*>(QStringLiteral("genericExpandedBody"));
                return body != nullptr && body->isVisible();
            },
            "the box open"));
        // A visible body may still be opening, so heights are worth reading once the drawing has
        // come to rest.
        EXPECT_TRUE(testing::waitUntilDrawnAtRest(view));
    }

    // Looks at direct children alone, so the views returned share one parent and their positions
    // can be subtracted from each other.
    template <typename T>
    QList<T*> direct(const QWidget* parent, const QString& name) {
        return parent->findChildren<T*>(name, Qt::FindDirectChildrenOnly);
    }
};

// Two layouts with four shapes each make eight bodies. A count of 1 leaves the loop over
// neighbours nothing to compare and checks the edges alone; a count of 3 gives two gaps to
// measure.
TEST_F(InfoBlocksSpacingTest, SectionsBoxesAndRowsKeepTheirGapsInBothLayouts) {
    const BodyShape shapes[] = {{1, 1, 1}, {3, 3, 3}, {1, 3, 1}, {3, 1, 3}};
    for (const DeviceGaps& layout : kLayouts) {
        for (const BodyShape& shape : shapes) {
            // Names the pass in a failure message, for example "phone 3/1/3".
            SCOPED_TRACE(::testing::Message() << layout.name << " " << shape.sections << "/"
                                              << shape.boxes << "/" << shape.rows);
            // Resized before the body is built, so that the container is made for the layout being
            // measured.
            window_->resize(layout.window);
            InfoDetailsContainer* container = body(shape);
            QWidget* inner = container->scrollArea()->widget();
            const QList<QWidget*> sections = direct<QWidget>(inner, QStringLiteral("infoSection"));
            ASSERT_EQ(sections.size(), shape.sections);
            EXPECT_EQ(sections.first()->y(), layout.bodyPadding.top());
            EXPECT_EQ(sections.first()->x(), layout.bodyPadding.left());
            // QRect::right() and bottom() name the last pixel inside, hence the - 1 here and in
            // the gaps below. A section 320 wide at x 16 has its right edge at 335; in a width of
            // 352 that leaves 352 - 335 - 1 = 16.
            EXPECT_EQ(inner->width() - sections.first()->geometry().right() - 1,
                      layout.bodyPadding.right());
            for (int s = 0; s + 1 < sections.size(); ++s) {
                EXPECT_EQ(sections[s + 1]->y() - sections[s]->geometry().bottom() - 1,
                          layout.sectionGap);
            }
            for (QWidget* section : sections) {
                // value(0) gives a null pointer for an empty list, so a missing label ends in the
                // assertion below and not in an index out of range.
                auto* label = direct<QLabel>(section, QStringLiteral("sectionLabel")).value(0);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), "General");
                const QList<QWidget*> boxes =
                    direct<QWidget>(section, QStringLiteral("defaultSectionBox"));
                ASSERT_EQ(boxes.size(), shape.boxes);
                EXPECT_EQ(boxes.first()->y() - label->geometry().bottom() - 1, layout.boxGap);
                for (int b = 0; b + 1 < boxes.size(); ++b) {
                    EXPECT_EQ(boxes[b + 1]->y() - boxes[b]->geometry().bottom() - 1, layout.boxGap);
                }
                for (QWidget* box : boxes) {
                    const QList<QWidget*> rows =
                        direct<QWidget>(box, QStringLiteral("defaultElementContent"));
                    ASSERT_EQ(rows.size(), shape.rows);
                    EXPECT_EQ(rows.first()->y(), layout.boxPadding.top());
                    EXPECT_EQ(rows.first()->x(), layout.boxPadding.left());
                    // Unlike the section and box gaps, the gap between rows is 12 in both layouts.
                    for (int r = 0; r + 1 < rows.size(); ++r) {
                        EXPECT_EQ(rows[r + 1]->y() - rows[r]->geometry().bottom() - 1, 12);
                    }
                    // The last row is followed by 12 too, then the box's own padding.
                    EXPECT_EQ(box->height() - rows.last()->geometry().bottom() - 1,
                              12 + layout.boxPadding.bottom());
                }
            }
            // Removed before the next pass, which places its own container in the same window.
            delete container;
        }
    }
}

// Checks the lists before any layout is involved. Sections and boxes have gaps between views, a
// plain box has one after each row, and the generic box has them around its rows.
TEST_F(InfoBlocksSpacingTest, PaddingListsPutGapsBetweenAfterOrAroundTheirViews) {
    QWidget a;
    QWidget b;
    QWidget c;
    // Turns a list into a pattern of numbers: -1 for a view, otherwise the size of the gap. Three
    // views with gaps between them read -1, 20, -1, 20, -1.
    const auto gaps = [](const ColumnEntries& entries) {
        QList<int> shape;
        for (const ColumnEntry& entry : entries) {
            shape << (entry.view != nullptr ? -1 : entry.gap);
        }
        return shape;
    };
    EXPECT_EQ(gaps(InfoDetailsContainer::paddingSectionList({&a}, context())), QList<int>{-1});
    // The 20 here and the 8 below are the phone's gaps, as listed in kLayouts.
    EXPECT_EQ(gaps(InfoDetailsContainer::paddingSectionList({&a, &b, &c}, context())),
              (QList<int>{-1, 20, -1, 20, -1}));
    EXPECT_EQ(gaps(IInfoSection::paddingSectionBoxList({&a, &b}, context())),
              (QList<int>{-1, 8, -1}));
    // The gap after the last row is part of the list, which is why a box ends with 12 and then its
    // own padding.
    EXPECT_EQ(gaps(ISectionBox::getPaddingElementContentList({&a})), (QList<int>{-1, 12}));
    EXPECT_EQ(gaps(GenericExpandableSectionBox::getPaddingElementContentList({&a, &b})),
              (QList<int>{12, -1, 12, -1, 12}));
    // Without views the leading gap is dropped too, so the list is empty and not a lone 12.
    EXPECT_TRUE(GenericExpandableSectionBox::getPaddingElementContentList({}).isEmpty());
}

// The first half passes empty lists through all four helpers and expects nothing to be added; the
// second half repeats the calls with one row.
TEST_F(InfoBlocksSpacingTest, SectionBuildersAddNothingForEmptyInputAndLabelWhatTheyAdd) {
    QList<std::shared_ptr<ISectionBox>> boxes;
    RootContainer::addDefaultSectionBox({}, boxes);
    EXPECT_TRUE(boxes.isEmpty());
    QList<std::shared_ptr<IInfoSection>> sections;
    RootContainer::addGeneralSection(boxes, sections);
    RootContainer::addHealthAndSafetySection(boxes, sections);
    RootContainer::addReportableSection(boxes, sections);
    EXPECT_TRUE(sections.isEmpty());

    RootContainer::addDefaultSectionBox({row(QStringLiteral("A:"), QStringLiteral("1"))}, boxes);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NE(dynamic_cast<DefaultSectionBox*>(boxes[0].get()), nullptr);
    // The same box list goes to all three helpers. The boxes are held by shared pointers, so the
    // sections can refer to the same one.
    RootContainer::addGeneralSection(boxes, sections);
    RootContainer::addHealthAndSafetySection(boxes, sections);
    RootContainer::addReportableSection(boxes, sections);
    ASSERT_EQ(sections.size(), 3);
    // Each pair is the label's text and whether it is shown. The second section has a text
    // although showLabel() is false, so the two are checked separately.
    const QList<std::pair<QString, bool>> labels{{QStringLiteral("General"), true},
                                                 {QStringLiteral("Heath & Safety"), false},
                                                 {QStringLiteral("Linked/Related Contacts"), true}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(sections[s]->sectionLabel().label(), labels[s].first);
        EXPECT_EQ(sections[s]->showLabel(), labels[s].second);
    }
}

// A plain label serves as the button. Clicking it does nothing; the tests change the state through
// the controller.
QWidget* toggle(const QString& text) {
    return new QLabel(text);
}

// The box hands its ExpandController to the button builder. The test keeps that pointer, opens the
// box through it, measures the open body and counts the calls of the expansion callback.
TEST_F(InfoBlocksSpacingTest, AGenericBoxShowsItsButtonThenItsFirstRowBesideTheOtherButton) {
    int expansions = 0;
    ExpandController* controller = nullptr;
    GenericExpandableSectionBox box(
        {row(QStringLiteral("First:"), QStringLiteral("1")),
         row(QStringLiteral("Second:"), QStringLiteral("2")),
         row(QStringLiteral("Third:"), QStringLiteral("3"))},
        [&controller](const QWidget*, ExpandController* box) {
            // Set while build() runs, so the pointer stays null until then; the assertion after
            // build() proves that the builder was called.
            controller = box;
            return toggle(QStringLiteral("More"));
        },
        [](const QWidget*, ExpandController*) { return toggle(QStringLiteral("Less")); },
        [&expansions] { ++expansions; });
    QWidget* view = place(box.build(context()));
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("collapsedButton"))->isVisible());
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("genericExpandedBody"))->isVisible());

    controller->setExpanded(true);
    ASSERT_NO_FATAL_FAILURE(waitForTheBoxOpen(*view));
    settle();
    EXPECT_EQ(expansions, 1);
    QWidget* expanded = view->findChild<QWidget*>(QStringLiteral("genericExpandedBody"));
    ASSERT_TRUE(expanded->isVisible());
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("collapsedButton"))->isVisible());
    const QList<QWidget*> rows =
        expanded->findChildren<QWidget*>(QStringLiteral("defaultElementContent"));
    ASSERT_EQ(rows.size(), 3);
    QWidget* button = expanded->findChild<QWidget*>(QStringLiteral("expandedButton"));
    // The first row and the button share a line: same top edge, with the row ending to the left of
    // the button.
    EXPECT_EQ(rows[0]->y(), button->y());
    EXPECT_LT(rows[0]->geometry().right(), button->x());
    // The lower of the two bottom edges ends the first line. With bottoms at 29 and 35 the second
    // row has to start at 35 + 1 + 12 = 48.
    const int firstLine = qMax(rows[0]->geometry().bottom(), button->geometry().bottom());
    EXPECT_EQ(rows[1]->y() - firstLine - 1, 12);
    EXPECT_EQ(rows[2]->y() - rows[1]->geometry().bottom() - 1, 12);
    EXPECT_EQ(expanded->height() - rows[2]->geometry().bottom() - 1, 12);
    // The outer view has to be at least as tall as the open body, or the last rows would be cut
    // off.
    EXPECT_GE(view->height(), expanded->height());

    // Closing does not count and opening again does, so the total is 2. It is read without
    // waiting, so the callback has to come with the change of state and not after the box has
    // finished opening.
    controller->setExpanded(false);
    controller->setExpanded(true);
    EXPECT_EQ(expansions, 2);
}

// Even with no rows the expanded body has to appear with its button, which is what offers the way
// back. The expansion callback is left out here, so opening has to work without one.
TEST_F(InfoBlocksSpacingTest, AGenericBoxWithoutRowsExpandsToItsButtonAlone) {
    ExpandController* controller = nullptr;
    GenericExpandableSectionBox box(
        {},
        [&controller](const QWidget*, ExpandController* box) {
            controller = box;
            return toggle(QStringLiteral("More"));
        },
        [](const QWidget*, ExpandController*) { return toggle(QStringLiteral("Less")); });
    QWidget* view = place(box.build(context()));
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("collapsedButton"))->isVisible());
    controller->setExpanded(true);
    ASSERT_NO_FATAL_FAILURE(waitForTheBoxOpen(*view));
    settle();
    QWidget* expanded = view->findChild<QWidget*>(QStringLiteral("genericExpandedBody"));
    EXPECT_TRUE(expanded->isVisible());
    EXPECT_TRUE(expanded->findChild<QWidget*>(QStringLiteral("expandedButton"))->isVisible());
    EXPECT_TRUE(
        expanded->findChildren<QWidget*>(QStringLiteral("defaultElementContent")).isEmpty());
}

TEST_F(InfoBlocksSpacingTest, ARefreshedItemStateScrollsTheBodyBackToItsTop) {
    // Provided before the body is built, so that the container can find the cubit through its
    // context.
    auto itemState = std::make_shared<ItemStateControlCubit>();
    (new TopLevelBlocs(window_.get()))->provide<ItemStateControlCubit>(itemState);
    // A height of 300 makes sure that the body overflows: its 27 rows are each followed by a gap
    // of 12, and these gaps alone come to 324.
    window_->resize(412, 300);
    InfoDetailsContainer* container = body({3, 3, 3});
    QScrollBar* bar = container->scrollArea()->verticalScrollBar();
    // Without a scroll range the bar would stay at 0 and the final check would pass without any
    // scrolling.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    itemState->refreshItemState();
    EXPECT_GT(bar->value(), 0) << "not at once";
    // The return to the top comes through the event loop, so the test keeps it running until the
    // bar reaches 0 or the test's remaining time is used up.
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->value() == 0; },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(InfoBlocksSpacingTest, AValueIsCentredOnTheTallerIconThatFollowsIt) {
    const ValueWidgetWithIcon value(QStringLiteral("High"), [](const QWidget*) {
        auto* box = new QWidget;
        box->setFixedSize(40, 40);
        return box;
    });
    QWidget* row = place(value.build(context()));
    auto* text = row->findChild<QLabel*>(QStringLiteral("valueWidget"));
    auto* icon = row->findChild<QWidget*>(QStringLiteral("valueIcon"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(icon, nullptr);
    // The centring shows just when the icon is the taller one, so this is settled before the
    // positions are compared.
    ASSERT_LT(text->height(), icon->height());
    // Whole pixels allow a difference of 1. A text 17 high beside an icon 40 high leaves 23, so it
    // starts at 11 or 12 and its centre lies at 19 or 20, against 19 for the icon.
    EXPECT_NEAR(text->geometry().center().y(), icon->geometry().center().y(), 1);
    // right() is the last pixel of the text, so + 1 means that the icon follows without a gap.
    EXPECT_EQ(icon->x(), text->geometry().right() + 1);
}

// After each change the view is compared with a new one in the same state. The new view has no
// earlier measurements, so a size kept from before the change would show up as a difference.
TEST_F(InfoBlocksSpacingTest, ARunsViewMeasuresAgainAfterItsTextItsLineModeOrItsFontChange) {
    const auto runsOf = [](const char* text) {
        return QList<TextRun>{TextRun{.text = QString::fromLatin1(text), .style = TextStyle{}}};
    };
    // The font and line mode are copied from the view under test, so just its history sets the two
    // apart.
    const auto sameAsFresh = [&runsOf](const TextRunsView& view, const char* text) {
        TextRunsView fresh(runsOf(text));
        fresh.setFont(view.font());
        fresh.setSingleLine(view.isSingleLine());
        EXPECT_EQ(view.sizeHint(), fresh.sizeHint());
        for (const int width : {60, 200}) {
            EXPECT_EQ(view.heightForWidth(width), fresh.heightForWidth(width)) << width;
        }
    };
    TextRunsView view(runsOf("Pump station"));
    view.setFont(QFont(QStringLiteral("Montserrat")));
    const QSize shortText = view.sizeHint();
    // The result is not needed. The call has the view measure itself at width 60 before the text
    // changes, and the same width is compared again afterwards.
    static_cast<void>(view.heightForWidth(60));

    view.setRuns(runsOf("Pump station inlet valve and screen"));
    // Proves that the new text really needs another size; otherwise an outdated size could pass
    // the comparison.
    EXPECT_GT(view.sizeHint().width(), shortText.width());
    sameAsFresh(view, "Pump station inlet valve and screen");

    view.setSingleLine(true);
    sameAsFresh(view, "Pump station inlet valve and screen");
    // Back to several lines, so that the font change below is tested on its own.
    view.setSingleLine(false);

    const QSize inMontserrat = view.sizeHint();
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The two fonts have to give different sizes, or the comparison after it would say nothing
    // about the font change.
    EXPECT_NE(view.sizeHint(), inMontserrat);
    sameAsFresh(view, "Pump station inlet valve and screen");
}

}  // namespace
}  // namespace tarnwell
