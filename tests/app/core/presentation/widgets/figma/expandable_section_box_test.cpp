// The expandable box of the output definition's headers: its header texts, its start, its trailing
// icons and the timing of the header's switch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/expandable_extension.h"
#include "core/presentation/widgets/figma/expandable_section_box.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/section_box_frame.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "support/info_fixture.h"
#include "test_deadline.h"
#include "time_zone.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

QStringList textsOf(const QList<TextRun>& runs) {
    QStringList texts;
    for (const TextRun& run : runs) {
        texts << run.text;
    }
    return texts;
}

// Collapsed and expanded texts differ, so a test can tell from the first run which state the
// header is in. An absent expandedByDefault is kept apart from false, because the two start
// differently.
Header textHeader(std::optional<bool> expandedByDefault, std::optional<QString> trailingIcon) {
    Header header;
    header.label = QStringLiteral("Inspection");
    // Long enough to be cut on one line, which the collapsed test needs in order to see an
    // ellipsis.
    header.value = "Annual hydrant and valve inspection of the whole Harrowgate Lane network";
    header.expandedLabel = QStringLiteral("Inspection details");
    header.expandedValue = "All points";
    header.expandedByDefault = expandedByDefault;
    header.trailingIcon = std::move(trailingIcon);
    return header;
}

class ExpandableSectionBoxTest : public testing::InfoTest {
protected:
    // The box is a local and is gone when this returns, so the view has to work without the object
    // that built it.
    ExpandableExtension* card(const Header& header) {
        ExpandableSectionBox box({row(QStringLiteral("Valve:"), QStringLiteral("V-12"))}, header);
        auto* view = dynamic_cast<ExpandableExtension*>(box.build(context()));
        EXPECT_NE(view, nullptr);
        return place(view);
    }
};

TEST_F(ExpandableSectionBoxTest, AHeaderThatDoesNotSayStartsExpandedWithItsExpandedText) {
    ExpandableExtension* view = card(textHeader(std::nullopt, QStringLiteral("EditPencil")));
    EXPECT_TRUE(view->isExpanded());
    EXPECT_TRUE(view->controller()->isExpanded());
    EXPECT_EQ(textsOf(view->header()->runs()), (QStringList{"Inspection details: ", "All points"}));
    EXPECT_FALSE(view->header()->isSingleLine());
    // The icon exists but is hidden while the card is open; a header that names no icon gives a
    // null pointer instead, as the next test shows.
    EXPECT_FALSE(view->trailingIcon()->isVisible());
    EXPECT_FALSE(view->card()->isRaised());
}

TEST_F(ExpandableSectionBoxTest, ACollapsedCardShowsOneCutLineAndTheIconOfItsKind) {
    // Expected for a kind that is not recognised: "Camera" falls back to this edit picture, while
    // an absent kind gives no icon at all.
    const QString engineEdit = QStringLiteral(":/packages/quillmere/assets/icons/edit.svg");
    const struct {
        std::optional<QString> trailingIcon;
        QString file;
    } cases[] = {
        {std::nullopt, QString()},
        {QStringLiteral("EditPencil"),
         AppAssets::path(QStringLiteral("assets/icons/edit_pencil_icon.svg"))},
        {QStringLiteral("Attachment"),
         AppAssets::path(QStringLiteral("assets/icons/attach_icon.svg"))},
        {QStringLiteral("Camera"), engineEdit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trailingIcon.value_or(QStringLiteral("none")).toStdString());
        ExpandableExtension* view = card(textHeader(false, c.trailingIcon));
        EXPECT_FALSE(view->isExpanded());
        EXPECT_TRUE(view->header()->isSingleLine());
        EXPECT_TRUE(view->header()->isElided());
        EXPECT_TRUE(view->header()->shownText().startsWith(QStringLiteral("Inspection:")));
        // Character 0x2026 is the ellipsis that marks a cut line.
        EXPECT_TRUE(view->header()->shownText().endsWith(QChar(0x2026)));
        // At a width of 100000 nothing wraps, so this asks that the header be exactly one line
        // high.
        EXPECT_EQ(view->header()->height(), view->header()->heightForWidth(100000));
        EXPECT_TRUE(view->card()->isRaised());
        if (c.file.isEmpty()) {
            EXPECT_EQ(view->trailingIcon(), nullptr);
        } else {
            auto* icon = qobject_cast<SvgPicture*>(view->trailingIcon());
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->isVisible());
            EXPECT_EQ(icon->file(), c.file);
            // The right path alone would not show that the file exists; this confirms that a
            // picture was loaded from it.
            EXPECT_TRUE(icon->hasPicture());
            EXPECT_EQ(icon->size(), QSize(14, 14));
        }
        delete view;
    }
}

TEST_F(ExpandableSectionBoxTest, TheHeaderOpensAtOnceAndClosesTwoHundredMillisecondsLater) {
    ExpandableExtension* view = card(textHeader(false, QStringLiteral("Attachment")));
    QTest::mouseClick(view->header(), Qt::LeftButton);
    EXPECT_TRUE(view->isExpanded());
    EXPECT_TRUE(view->controller()->isExpanded());
    EXPECT_EQ(textsOf(view->header()->runs()).first(), "Inspection details: ");
    EXPECT_FALSE(view->trailingIcon()->isVisible());
    // The box opened to its end.
    EXPECT_TRUE(testing::waitUntilDrawnAtRest(*view));

    QElapsedTimer sinceClose;
    // Started before the click, so the measured time includes the whole delay and a slow machine
    // can only lengthen it.
    sinceClose.start();
    QTest::mouseClick(view->arrow(), Qt::LeftButton);
    // The controller closes at once while the header keeps its expanded form until the delay has
    // passed; the two are meant to disagree in between.
    EXPECT_FALSE(view->controller()->isExpanded());
    // Both states are read before the clock. If the delay has not run out after the reads, they
    // surely fell inside it and can be checked; on a slow machine the check is skipped instead of
    // failing.
    const bool expandedAtOnce = view->isExpanded();
    const bool singleLineAtOnce = view->header()->isSingleLine();
    if (sinceClose.elapsed() < ExpandableExtension::kHeaderSwitchDelayMs) {
        EXPECT_TRUE(expandedAtOnce);
        EXPECT_FALSE(singleLineAtOnce);
    }
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->isExpanded(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(sinceClose.elapsed(), ExpandableExtension::kHeaderSwitchDelayMs * 95 / 100);
    EXPECT_TRUE(view->header()->isSingleLine());
    EXPECT_TRUE(view->trailingIcon()->isVisible());
    EXPECT_EQ(textsOf(view->header()->runs()).first(), "Inspection:");
}

TEST_F(ExpandableSectionBoxTest, OpeningAgainWhileTheHeaderWaitsToCloseKeepsItOpen) {
    ExpandableExtension* view = card(textHeader(true, std::nullopt));
    view->controller()->setExpanded(false);
    // Gives the close a chance to take effect before the box is opened again, so that there is a
    // waiting header switch to cancel.
    QCoreApplication::processEvents();
    view->controller()->setExpanded(true);
    // Beyond the header's delay: time for a wrong close to show, which a slow machine only
    // hides, never fails by.
    QTest::qWait(2 * ExpandableExtension::kHeaderSwitchDelayMs);
    EXPECT_TRUE(view->controller()->isExpanded());
    EXPECT_TRUE(view->isExpanded());
    EXPECT_FALSE(view->header()->isSingleLine());
}

TEST_F(ExpandableSectionBoxTest, HeaderTextsJoinLabelAndValueWithTheirGaps) {
    Header header;
    header.label = QStringLiteral("Due");
    header.value = "Today";
    // The collapsed label gets a bare colon and the 8 gap separates it from the value; the
    // expanded label below carries a colon and a space in its text.
    QList<TextRun> runs = ExpandableSectionBox::headerSpans(header, context());
    EXPECT_EQ(textsOf(runs), (QStringList{"Due:", "Today"}));
    EXPECT_EQ(runs[0].gapAfter, 8);
    EXPECT_EQ(runs[0].style, FigmaTextTheme::BodyRegularM().withColor(FigmaColors::kValueText));
    EXPECT_EQ(runs[1].style, FigmaTextTheme::BodySemiBoldM().withColor(FigmaColors::kValueText));

    header.expandedLabel = QStringLiteral("Due on");
    runs = ExpandableSectionBox::expandedHeaderSpans(header, context());
    // The expanded value is missing, so the label stands alone with no gap after it; the collapsed
    // value "Today" is not used in its place.
    EXPECT_EQ(textsOf(runs), QStringList{"Due on: "});
    EXPECT_EQ(runs[0].gapAfter, 0);
    header.expandedValue = "Friday";
    runs = ExpandableSectionBox::expandedHeaderSpans(header, context());
    EXPECT_EQ(textsOf(runs), (QStringList{"Due on: ", "Friday"}));
    EXPECT_EQ(runs[0].gapAfter, 8);
    // The same holds the other way round: without an expanded label the value stands alone, and
    // "Due" is not borrowed.
    header.expandedLabel.reset();
    EXPECT_EQ(textsOf(ExpandableSectionBox::expandedHeaderSpans(header, context())),
              QStringList{"Friday"});
    EXPECT_TRUE(ExpandableSectionBox::expandedHeaderSpans(Header{}, context()).isEmpty());

    // Label and value are still set, so it is the unknown type that empties the result.
    header.headerType = ItemHeaderType::unknownHeaderType;
    EXPECT_TRUE(ExpandableSectionBox::headerSpans(header, context()).isEmpty());
}

TEST_F(ExpandableSectionBoxTest, MultiValueRunsShowDatesShortAndColourByEntry) {
    // Auckland is 13 hours ahead of UTC in early March, so 2024-03-05T23:30:00Z is already 12:30
    // on the 6th there. The expected 05/03/24 shows that the date is taken as written and not
    // moved to local time. The zone must stay in force until the test ends.
    const testing::ScopedTimeZone zone(testing::kAuckland);
    Header header;
    header.headerType = ItemHeaderType::multiValue;
    // The entries cover a plain date, a text without a type, a date that cannot be read and so
    // stays "soon", and a time with and without the UTC mark.
    header.value = Json::parse(R"([
        {"Value": "2024-03-05", "Type": "Date", "Colour": "Default"},
        {"Value": "Overdue", "Colour": "Red"},
        {"Value": "soon", "Type": "Date", "Colour": "Default"},
        {"Value": "2024-03-05T23:30:00Z", "Type": "DateTime"},
        {"Value": "2024-03-05 23:30:00", "Type": "DateTime"}
    ])");
    for (const auto& [size, medium, semiBold] :
         {std::tuple{testing::kPhone, FigmaTextTheme::BodyMediumM(),
                     FigmaTextTheme::BodySemiBoldM()},
          std::tuple{testing::kTabletPortrait, FigmaTextTheme::BodyMediumL(),
                     FigmaTextTheme::BodySemiBoldL()}}) {
        // The window's size selects the text size, M on the phone and L on the tablet, so it has
        // to be set before the runs are made.
        window_->resize(size);
        const QList<TextRun> runs = ExpandableSectionBox::headerSpans(header, context());
        EXPECT_EQ(textsOf(runs),
                  (QStringList{"05/03/24", "Overdue", "soon", "05/03/24", "05/03/24"}));
        // "Default" gives the regular colour; "Red" and an entry with no colour both give the
        // flagged one.
        const QList<QColor> colours{FigmaColors::kRegularText, FigmaColors::kFlagged,
                                    FigmaColors::kRegularText, FigmaColors::kFlagged,
                                    FigmaColors::kFlagged};
        for (int r = 0; r < runs.size(); ++r) {
            // Just the first run is medium. The third has the same type and colour but is
            // semi-bold, so the weight does not follow from those two fields.
            EXPECT_EQ(runs[r].style, (r == 0 ? medium : semiBold).withColor(colours[r])) << r;
            // The gap follows each run, the last one included.
            EXPECT_EQ(runs[r].gapAfter, 8);
        }
    }

    header.value = "not a list";
    EXPECT_TRUE(ExpandableSectionBox::headerSpans(header, context()).isEmpty());
    // A list whose entries are not objects is handled like a value that is no list: no runs and no
    // error.
    header.value = Json::parse(R"(["a", 2])");
    EXPECT_TRUE(ExpandableSectionBox::headerSpans(header, context()).isEmpty());
}

}  // namespace
}  // namespace tarnwell
