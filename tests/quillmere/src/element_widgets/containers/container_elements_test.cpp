/*
 * Checks how layout groups, sections and plain containers behave once a JSON form definition has
 * become widgets. The helpers write the definition as text, a test opens it, and the result is
 * read from two sides: the widgets, found by their full id, and the registry values kept beside
 * them under keys such as g~!expanded and g~!error. Errors climb through those keys: a group lists
 * its failing children, and its parent lists the group. The last tests hand a single element to
 * build() instead, so that they can supply page storage or a repeater context themselves.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/container_element/container_element_widget.h"
#include "quillmere/src/element_widgets/container_element/element_column.h"
#include "quillmere/src/element_widgets/container_element/titled_body.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget.h"
#include "quillmere/src/element_widgets/section/section_widget.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "quillmere/src/reusable_widgets/shadow_card.h"
#include "support/form_fixture.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

// The argument goes between the brackets as it stands, so several children must already be joined
// with commas, as in second + "," + inSection.
QString containerForm(const QString& children) {
    return QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {"children": [%1]}})")
        .arg(children);
}

// An element of a kind with the given args and children.
QString elementOf(const QString& type, const QString& id, const QString& args,
                  const QString& children = QString()) {
    // args is the inside of the JSON object without its braces. With args empty and one child the
    // result is "args": {"children": [child]}; with a title it is "args": {"title": "Roof",
    // "children": [child]}. The comma is added only when something stands before it, since a
    // leading comma would make the JSON invalid.
    QString inner = args;
    if (!children.isEmpty()) {
        inner += (inner.isEmpty() ? QString() : QStringLiteral(", "))
                 + QStringLiteral(R"("children": [%1])").arg(children);
    }
    // The three texts go in with one arg() call. Chained calls would search the text already
    // inserted for place markers, so a %1 inside a child could be replaced by mistake.
    return QStringLiteral(R"({"type": "%1", "id": "%2", "args": {%3}})").arg(type, id, inner);
}

// The extra text is glued straight behind the requiredIf entry, so it must start with its own
// comma, as the visibleIf argument of the hidden question below does.
QString requiredOf(const QString& id, const QString& extra = QString()) {
    return elementOf("input_question", id, QStringLiteral(R"("requiredIf": true)") + extra);
}

class ContainerElementsTest : public FormFixture {
protected:
    template <typename View>
    View* view(const QString& fullId) const {
        // The lookup relies on each element widget carrying its full id as its object name. It
        // gives null when there is no such widget or when it is of another type than View.
        return window->findChild<View*>(fullId);
    }
    LayoutGroupWidget* group(const QString& fullId) const {
        return view<LayoutGroupWidget>(fullId);
    }
    // The colour drawn in the middle of the widget's top rows, away from any text.
    static QColor sampled(QWidget* widget, int y = 6) {
        // Four pixels in from the right edge keeps the sample clear of a title that starts on the
        // left; y picks the row, six pixels down unless a caller says otherwise.
        const QImage drawn = widget->grab().toImage();
        return drawn.pixelColor(drawn.width() - 4, y);
    }
    // A group in error is recognised by a border on its card. Content that is not a ShadowCard,
    // such as the TitledBody of a group that does not collapse, counts as showing no error.
    static bool showsErrorLook(LayoutGroupWidget* shown) {
        auto* card = qobject_cast<ShadowCard*>(shown->content());
        return card && card->border().has_value();
    }
    // A section carries the border on the header of its tile instead. A section without a tile
    // gives false, so a false result alone does not prove that a tile was there.
    static bool showsErrorLook(SectionWidget* shown) {
        return shown->sectionTile() && shown->sectionTile()->header()->border().has_value();
    }
    void tapHeader(CustomExpansionTile* tile) {
        QTest::mouseClick(tile->header(), Qt::LeftButton);
        // The click has already switched isExpanded(), so this jumps the running animation to the
        // end that belongs to the new state: 200 for open, 0 for closed. Without the jump, checks
        // right after the tap could meet a half-open tile.
        tile->motion()->animation()->setCurrentTime(tile->isExpanded() ? 200 : 0);
        settle();
    }
};

// Depth counts layout groups only. Site is the first level, Floor and Annex the second, Room the
// third; the section around Annex adds no level. Odd levels have a grey header over a body in the
// shadow colour, even levels are white throughout.
TEST_F(ContainerElementsTest, NestedGroupsAlternateTheirShadesByDepth) {
    const QString third = elementOf("layout_group", "g3", R"("title": "Room")", requiredOf("q"));
    const QString second = elementOf("layout_group", "g2", R"("title": "Floor")", third);
    // A group inside a section inside the outer group is one level below the outer group.
    const QString inSection = elementOf("section", "s", R"("title": "Wing")",
                                        elementOf("layout_group", "g2b", R"("title": "Annex")",
                                                  elementOf("input_question", "n", "")));
    ASSERT_NE(open(containerForm(elementOf("layout_group", "g1", R"("title": "Site")",
                                           second + "," + inSection)),
                   {}, AppMode::dev, QSizeF(390, 1400)),
              nullptr);
    const QColor shadow = standInTheme()->colorScheme.shadow;
    struct Depth {
        const char* id;
        // The level handed down by the surroundings: unset for the outermost group, 2 for a group
        // directly below it, 3 for the next.
        std::optional<int> levelAround;
        QColor header;
        QColor body;
    };
    for (const Depth& depth :
         {Depth{"g1", std::nullopt, QColor(0xF5, 0xF5, 0xF5), shadow},
          Depth{"g2", 2, Qt::white, Qt::white}, Depth{"g3", 3, QColor(0xF5, 0xF5, 0xF5), shadow},
          Depth{"g2b", 2, Qt::white, Qt::white}}) {
        SCOPED_TRACE(depth.id);
        LayoutGroupWidget* shown = group(depth.id);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->context().layoutGroupLevel(), depth.levelAround);
        // rgb() drops the alpha channel, so the comparison covers red, green and blue alone.
        EXPECT_EQ(sampled(shown->tile()->header()).rgb(), depth.header.rgb());
        auto* body = qobject_cast<ElementColumn*>(shown->tile()->body());
        ASSERT_NE(body, nullptr);
        // The body's inset strip, left of its children.
        const QImage drawn = body->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(2, drawn.height() / 2).rgb(), depth.body.rgb());
    }
}

TEST_F(ContainerElementsTest, GroupTitlesAndTheirAbsence) {
    struct TitleCase {
        const char* behaviour;
        QString args;
        QString shown;
    };
    const std::vector<TitleCase> cases = {
        {"no title shows the default one", "", "Default Section Title"},
        {"an empty title stays empty", R"("title": "")", ""},
        {"a title shows as written", R"("title": "Roof")", "Roof"},
    };
    for (const TitleCase& row : cases) {
        SCOPED_TRACE(row.behaviour);
        // Every row uses the ids g and q again, so a new engine keeps the values stored for the
        // previous row out of this one.
        engine = FormsEngine::create({});
        ASSERT_NE(open(containerForm(elementOf("layout_group", "g", row.args, requiredOf("q")))),
                  nullptr);
        auto* title = qobject_cast<QLabel*>(group("g")->tile()->header()->title());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), row.shown);
        EXPECT_EQ(title->font().family(), "Montserrat");
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x78, 0x27, 0xFF));
    }

    engine = FormsEngine::create({});
    ASSERT_NE(open(containerForm(elementOf("layout_group", "plain", R"("isCollapsible": false)",
                                           requiredOf("q")))),
              nullptr);
    // A group that does not collapse holds a TitledBody instead of a tile. Without a title its
    // label stays hidden, so the default title of the collapsible case does not appear, while the
    // children are still built.
    auto* titled = qobject_cast<TitledBody*>(view<LayoutGroupWidget>("plain")->content());
    ASSERT_NE(titled, nullptr);
    EXPECT_FALSE(titled->title()->isVisible());
    EXPECT_NE(question("q"), nullptr);
}

TEST_F(ContainerElementsTest, TheLeadingIconAndTheExpandedValueFollowEachOpenAndClose) {
    ASSERT_NE(open(containerForm(
                  elementOf("layout_group", "g", R"("startExpanded": false)", requiredOf("q")))),
              nullptr);
    LayoutGroupWidget* shown = group("g");
    EXPECT_FALSE(shown->tile()->isExpanded());
    // The group publishes its starting state by itself; no tap has happened yet.
    EXPECT_EQ(stored("g~!expanded"), Value(false));
    // The first tap opens the closed group and the second closes it, so the loop value is the
    // state expected after the tap. Inside the loop the name open means this flag and hides the
    // open() call used above.
    for (const bool open : {true, false}) {
        tapHeader(shown->tile());
        EXPECT_EQ(shown->iconFlag(), open);
        EXPECT_EQ(stored("g~!expanded"), Value(open));
        auto* icon = qobject_cast<SvgIconView*>(shown->tile()->header()->leading());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon().name(), open ? "expand_less" : "expand_more");
    }
}

TEST_F(ContainerElementsTest, AnErrorThreeLevelsDownMarksEveryEnclosingElementUntilCleared) {
    const QString tree =
        elementOf("section", "s", R"("title": "Survey")",
                  elementOf("layout_group", "g", R"("title": "Roof")", requiredOf("q")));
    ASSERT_NE(open(containerForm(tree)), nullptr);
    // A required question without an answer is no error yet; the look appears only after a
    // validation has run.
    EXPECT_FALSE(showsErrorLook(view<SectionWidget>("s")));

    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    // Each level names its direct child, not the question at the bottom: q fails, so g stores "q"
    // and s stores "g".
    EXPECT_EQ(stored("g~!error"), Value("q"));
    EXPECT_EQ(stored("s~!error"), Value("g"));
    EXPECT_TRUE(showsErrorLook(group("g")));
    EXPECT_TRUE(showsErrorLook(view<SectionWidget>("s")));
    EXPECT_EQ(qobject_cast<ShadowCard*>(group("g")->content())->shadowColor().rgb(),
              QColor(0xBA, 0x04, 0x50).rgb());

    type("q", "slate");
    // A cleared error is a null value, not an empty text.
    EXPECT_TRUE(stored("g~!error").isNull());
    EXPECT_TRUE(stored("s~!error").isNull());
    EXPECT_FALSE(showsErrorLook(group("g")));
    EXPECT_FALSE(showsErrorLook(view<SectionWidget>("s")));
    EXPECT_TRUE(engine->getValidatedData().valid);
}

// The list follows the order in which errors arrive, not the order of the children. Validation
// gives "a,b"; answering a leaves "b"; when a fails again it joins at the end, giving "b,a"
// although a stands first in the form.
TEST_F(ContainerElementsTest, TheErrorValueListsTheChildrenStillInErrorInTheOrderTheyErred) {
    ASSERT_NE(open(containerForm(
                  elementOf("layout_group", "g", "", requiredOf("a") + "," + requiredOf("b")))),
              nullptr);
    engine->getValidatedData();
    settle();
    EXPECT_EQ(stored("g~!error"), Value("a,b"));
    type("a", "x");
    EXPECT_EQ(stored("g~!error"), Value("b"));
    // Another kind of value under a child's error key is read by the register's converter.
    engine->registry()->setValue("a~!error", qint64(7));
    settle();
    EXPECT_EQ(stored("g~!error"), Value("b,a"));
}

// Closing a group only hides its questions. The group is never opened here, yet its required
// question fails, is counted once and marks the group.
TEST_F(ContainerElementsTest, AQuestionInAClosedGroupIsValidatedAndCounted) {
    ASSERT_NE(open(containerForm(
                  elementOf("layout_group", "g", R"("startExpanded": false)", requiredOf("q")))),
              nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    EXPECT_EQ(stored("q~!error"), Value("*This field is required"));
    EXPECT_EQ(group("g")->errorCount(), 1);
    EXPECT_TRUE(showsErrorLook(group("g")));
}

TEST_F(ContainerElementsTest, AQuestionHiddenAfterAFailedValidationLeavesNoErrorBehind) {
    const QString hideable =
        requiredOf("gate", R"(, "visibleIf": "${locked == 'yes'}")")
            .replace(R"("id": "gate")", R"("id": "gate", "listen": ["locked"])");
    ASSERT_NE(open(containerForm(elementOf("section", "s", R"("title": "Access")",
                                           elementOf("layout_group", "g", "", hideable))),
                   {{"locked", "yes"}}),
              nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    // This is fatal on purpose: if the error had never reached the section, the null checks after
    // hiding would pass without proving anything.
    ASSERT_EQ(stored("s~!error"), Value("g"));

    engine->registry()->setValue("locked", "no");
    settle();
    EXPECT_TRUE(stored("gate~!error").isNull());
    EXPECT_TRUE(stored("g~!error").isNull());
    EXPECT_TRUE(stored("s~!error").isNull());
    EXPECT_FALSE(showsErrorLook(group("g")));
    EXPECT_TRUE(engine->getValidatedData().valid);

    // Shown again it is validated as before.
    engine->registry()->setValue("locked", "yes");
    settle();
    // Showing the question again does not bring the old error back; it takes the next validation
    // to fail it.
    EXPECT_TRUE(stored("gate~!error").isNull());
    EXPECT_FALSE(engine->getValidatedData().valid);
}

TEST_F(ContainerElementsTest, AHiddenContainerValidatesNothingInsideAndKeepsItsAnswers) {
    const QString hidden =
        elementOf("container_element", "box", R"("visibleIf": "${show}")", requiredOf("inner"))
            .replace(R"("id": "box")", R"("id": "box", "listen": ["show"])");
    ASSERT_NE(open(containerForm(hidden), {{"show", true}}), nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    ASSERT_FALSE(stored("inner~!error").isNull());

    engine->registry()->setValue("show", false);
    // The answer is written while the container is hidden. The question has no widget then, but
    // its registry value lives on and is still part of the validated data.
    engine->registry()->setValue("inner", "kept");
    settle();
    EXPECT_EQ(question("inner"), nullptr);
    EXPECT_TRUE(stored("inner~!error").isNull());
    const ValidData result = engine->getValidatedData();
    EXPECT_TRUE(result.valid);
    EXPECT_EQ(result.data.value("inner"), Value("kept"));
}

// Four siblings cover the frames without a tile: a section that asks to collapse but has no title,
// one that has a title but must not collapse, a container with a child and a container with none.
TEST_F(ContainerElementsTest, SectionsContainersAndTheirFrames) {
    const QString children =
        elementOf("section", "untitled", R"("isCollapsible": true)", requiredOf("a")) + ","
        + elementOf("section", "flat", R"("title": "Flat", "isCollapsible": false)",
                    requiredOf("b"))
        + "," + elementOf("container_element", "box", "", requiredOf("c")) + ","
        + elementOf("container_element", "empty", "");
    ASSERT_NE(open(containerForm(children)), nullptr);
    // Without a title a section neither collapses nor shows a header.
    EXPECT_EQ(view<SectionWidget>("untitled")->sectionTile(), nullptr);
    auto* flat = qobject_cast<TitledBody*>(view<SectionWidget>("flat")->content());
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->title()->text(), "Flat");
    EXPECT_TRUE(flat->title()->isVisible());
    auto* box = view<ContainerElementWidget>("box");
    EXPECT_EQ(box->childViews().size(), 1u);
    EXPECT_EQ(box->layout()->contentsMargins().top(), 16);
    // No children: the frame with an empty body, no error value.
    auto* empty = view<ContainerElementWidget>("empty");
    EXPECT_TRUE(empty->childViews().empty());
    // Validation makes the three required siblings fail, so the null value checked next shows that
    // an empty container stays without an error while others around it have one.
    engine->getValidatedData();
    settle();
    EXPECT_TRUE(stored("empty~!error").isNull());
}

TEST_F(ContainerElementsTest, ASectionOpensAndClosesWithItsHeaderColours) {
    ASSERT_NE(
        open(containerForm(elementOf("section", "s", R"("title": "Survey")", requiredOf("q")))),
        nullptr);
    auto* section = view<SectionWidget>("s");
    const EngineTheme::ColorScheme& colors = standInTheme()->colorScheme;
    // No startExpanded is given, so a section begins open. Its header is the dark primary colour
    // while open and the plain primary colour once closed.
    EXPECT_TRUE(section->sectionTile()->isExpanded());
    EXPECT_EQ(section->sectionTile()->header()->background(), colors.primaryDark);
    tapHeader(section->sectionTile());
    EXPECT_EQ(stored("s~!expanded"), Value(false));
    EXPECT_EQ(section->sectionTile()->header()->background(), colors.primary);
    EXPECT_FALSE(question("q")->isVisible());
}

TEST_F(ContainerElementsTest, OpeningAndClosingKeepsWhatIsBeingTyped) {
    ASSERT_NE(open(containerForm(elementOf("layout_group", "g", "", requiredOf("q")))), nullptr);
    InputQuestionWidget* typed = question("q");
    QTest::keyClicks(typed->lineEdit(), "gut");
    tapHeader(group("g")->tile());
    tapHeader(group("g")->tile());
    // Comparing pointers proves that the very same widget survived closing and reopening. A
    // rebuilt question might show the same text but would lose the cursor, which stands at 3 after
    // the three typed letters.
    EXPECT_EQ(question("q"), typed);
    EXPECT_EQ(typed->lineEdit()->text(), "gut");
    EXPECT_EQ(typed->lineEdit()->cursorPosition(), 3);
}

TEST_F(ContainerElementsTest, AGroupsListenersEndWithIt) {
    ASSERT_NE(open(containerForm(elementOf("layout_group", "g", "", requiredOf("q")))), nullptr);
    const qsizetype listening = engine->registry()->subscriberCount();
    // Only the form is deleted; the engine and its registry live on. The late error then finds no
    // listener that would copy it into the group's own error key.
    delete form.data();
    EXPECT_LT(engine->registry()->subscriberCount(), listening);
    engine->registry()->setValue("q~!error", "late");
    settle();
    EXPECT_TRUE(stored("g~!error").isNull());
}

TEST_F(ContainerElementsTest, DeepNestingAlternatesAndAChangeRebuildsNoGroup) {
    constexpr int kDepth = 30;
    QString tree = elementOf("input_question", "leaf", "");
    // The tree grows from the inside out: the leaf is wrapped by g30 first and by g1 last, so the
    // number in an id is also its depth, and odd numbers are grey.
    for (int level = kDepth; level >= 1; --level) {
        tree = elementOf("layout_group", QStringLiteral("g%1").arg(level), "", tree);
    }
    ASSERT_NE(open(containerForm(tree)), nullptr);
    for (int level = 1; level <= kDepth; ++level) {
        LayoutGroupWidget* shown = group(QStringLiteral("g%1").arg(level));
        ASSERT_NE(shown, nullptr) << level;
        EXPECT_EQ(shown->tile()->header()->background(),
                  level % 2 == 1 ? QColor(0xF5, 0xF5, 0xF5) : QColor(Qt::white))
            << level;
    }
    // The counts are taken before the typing, so the single extra refresh expected below belongs
    // to the error alone; a group that also refreshed on the typed letter would be one too high.
    std::vector<int> before;
    for (int level = 1; level <= kDepth; ++level) {
        before.push_back(group(QStringLiteral("g%1").arg(level))->refreshCount());
    }
    type("leaf", "x");
    // An error far down refreshes each group once, and none of them rebuilds its children.
    const int leafRefreshes = question("leaf")->refreshCount();
    engine->registry()->setValue("leaf~!error", "bad");
    settle();
    // The error has climbed all thirty levels: g30 names the leaf, g29 names g30, and so on up to
    // g1, which names g2.
    EXPECT_EQ(stored("g1~!error"), Value("g2"));
    for (int level = 1; level <= kDepth; ++level) {
        EXPECT_EQ(group(QStringLiteral("g%1").arg(level))->refreshCount(),
                  before[static_cast<std::size_t>(level - 1)] + 1)
            << level;
    }
    EXPECT_EQ(question("leaf")->refreshCount(), leafRefreshes);
}

}  // namespace
}  // namespace quillmere::testing

namespace quillmere::testing {
namespace {

class ContainerInContextTest : public ElementFixture {};

TEST_F(ContainerInContextTest, AGroupMadeAgainInThePlaceStartsAsItsTileWasLeft) {
    // The entry is keyed by the group's id and says closed. It wins over the default, which is
    // open, as the expanded value in the repeater test below shows for a group without
    // startExpanded.
    pageStorage->insert(QStringLiteral("g"), false);
    auto* shown = qobject_cast<LayoutGroupWidget*>(build(QStringLiteral(
        R"({"type": "layout_group", "id": "g", "args": {"children": [
            {"type": "input_question", "id": "q"}]}})")));
    settle();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->tile()->isExpanded());
    EXPECT_FALSE(shown->iconFlag());
    EXPECT_EQ(stored("g~!expanded"), Value(false));
}

// Instance 1 of rep gives the prefix "rep[1].", which the group passes on to its children. It
// turns up in the widget name, in the registry keys, in the place of $repeater inside a default
// value, and in the child ids that the group's error value lists.
TEST_F(ContainerInContextTest, ChildrenOfAGroupInARepeaterInstanceTakeTheInstancePrefix) {
    const ElementContext inInstance =
        contextFor().withRepeaterParent(RepeaterAncestry{{QStringLiteral("rep"), 1}});
    DynamicWidget* shown = build(QStringLiteral(
                                     R"({"type": "layout_group", "id": "g", "args": {"children": [
            {"type": "input_question", "id": "q", "args": {"defaultValue": "$repeater.name"}}]}})"),
                                 inInstance);
    settle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->fullId(), "rep[1].g");
    EXPECT_EQ(stored("rep[1].q"), Value("rep[1].name"));
    EXPECT_EQ(stored("rep[1].g~!expanded"), Value(true));
    registry->setValue("rep[1].q~!error", "bad");
    settle();
    EXPECT_EQ(stored("rep[1].g~!error"), Value("rep[1].q"));
    EXPECT_NE(window->findChild<QWidget*>("rep[1].q"), nullptr);
}

}  // namespace
}  // namespace quillmere::testing
