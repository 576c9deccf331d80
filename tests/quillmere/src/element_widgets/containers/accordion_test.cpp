/*
 * Opens forms holding an accordion and checks which panel is open, what the registry records about
 * it and how errors reach the panel headers. Small functions assemble the form's JSON from nested
 * strings, and the fixture's accessors look the widgets up afresh from the window on each call.
 * Open states and error lists are read from registry entries whose keys add "~!expanded" or
 * "~!error" to an id.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "quillmere/src/element_widgets/accordion/accordion_child_widget.h"
#include "quillmere/src/element_widgets/accordion/accordion_widget.h"
#include "quillmere/src/element_widgets/container_element/titled_body.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "support/form_fixture.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

// The extra text lands directly after the title, so it must begin with a comma, as in ,
// "isCollapsible": false. Several children are joined with commas by the caller.
QString panelOf(const QString& id, const QString& title, const QString& children,
                const QString& extra = QString()) {
    return QStringLiteral(
               R"({"type": "accordion_child", "id": "%1", "args": {"title": "%2"%3, "children": [%4]}})")
        .arg(id, title, extra, children);
}

QString requiredQuestion(const QString& id) {
    return QStringLiteral(R"({"type": "input_question", "id": "%1", "args": {"requiredIf": true}})")
        .arg(id);
}

// Here the arguments come before the children, so they must end with a comma, the other way round
// from a panel's extra text.
QString accordionForm(const QString& children, const QString& args = QString()) {
    return QStringLiteral(
               R"({"type": "dynamic_form", "id": "f", "args": {"children": [
                   {"type": "accordion", "id": "acc", "args": {%1"children": [%2]}}]}})")
        .arg(args, children);
}

const QString kThreePanels =
    panelOf("p1", "Roof", requiredQuestion("roof")) + ","
    + panelOf("p2", "Walls", requiredQuestion("north") + "," + requiredQuestion("south")) + ","
    + panelOf("p3", "Floor", requiredQuestion("floor"));

class AccordionTest : public FormFixture {
protected:
    AccordionWidget* accordion() const { return window->findChild<AccordionWidget*>("acc"); }
    ExpansionPanelList* panels() const { return accordion()->panelList(); }
    AccordionPanelHeader* header(int position) const {
        return static_cast<AccordionPanelHeader*>(panels()->headerAt(position));
    }
    // Presses a header, then moves each panel's animation by hand to 200 if the panel is open or
    // to 0 if it is closed. The end state is reached without waiting for the animation to play.
    void press(int position) {
        panels()->press(position);
        for (int each = 0; each < panels()->panelCount(); ++each) {
            QVariantAnimation* animation = panels()->motionAt(each)->animation();
            animation->setCurrentTime(panels()->isOpen(each) ? 200 : 0);
        }
        settle();
    }
    std::vector<bool> expandedValues() const {
        std::vector<bool> values;
        for (const char* id : {"p1", "p2", "p3"}) {
            const bool* open = stored(QString::fromLatin1(id) + "~!expanded").asBool();
            values.push_back(open && *open);
        }
        return values;
    }
};

TEST_F(AccordionTest, OnePanelIsOpenAtATimeAndTheRecordFollows) {
    ASSERT_NE(open(accordionForm(kThreePanels, R"("expandedIndex": 0, )")), nullptr);
    ASSERT_EQ(panels()->panelCount(), 3);
    EXPECT_EQ(header(0)->title()->text(), "Roof");
    EXPECT_EQ(header(2)->title()->text(), "Floor");
    EXPECT_EQ(panels()->valueAt(1), "p2");
    EXPECT_TRUE(panels()->isOpen(0));
    EXPECT_EQ(accordion()->expandedIndex(), 0);
    EXPECT_EQ(stored("acc~!expanded"), Value(false));
    // Each child, a group that always starts open, records itself open at its start.
    EXPECT_EQ(expandedValues(), (std::vector<bool>{true, true, true}));

    // The records start as true, true, true although only the first panel is open. Opening the
    // second writes false for the first, and pressing it again writes false for the second. The
    // third keeps its true because no press has touched it.
    press(1);
    EXPECT_FALSE(panels()->isOpen(0));
    EXPECT_TRUE(panels()->isOpen(1));
    EXPECT_EQ(accordion()->expandedIndex(), 1);
    EXPECT_EQ(expandedValues(), (std::vector<bool>{false, true, true}));

    press(1);
    EXPECT_EQ(panels()->openValue(), std::nullopt);
    EXPECT_EQ(accordion()->expandedIndex(), -1);
    EXPECT_EQ(expandedValues(), (std::vector<bool>{false, false, true}));
}

TEST_F(AccordionTest, AnIndexOutsideThePanelsRecordsNoPanel) {
    // With three panels the valid indexes are 0 to 2, so 3 is the first one past the end. Each of
    // these ends as -1, the same value as after closing the open panel. A new engine per round
    // keeps one form's state out of the next.
    for (const char* index : {"5", "3", "-2"}) {
        SCOPED_TRACE(index);
        engine = FormsEngine::create({});
        ASSERT_NE(open(accordionForm(kThreePanels,
                                     QStringLiteral(R"("expandedIndex": %1, )").arg(index))),
                  nullptr);
        EXPECT_EQ(accordion()->expandedIndex(), -1);
        EXPECT_EQ(panels()->openValue(), std::nullopt);
    }
}

TEST_F(AccordionTest, PanelHeadersCountTheErrorsOfClosedPanelsToo) {
    ASSERT_NE(open(accordionForm(kThreePanels)), nullptr);
    EXPECT_FALSE(header(1)->subtitle()->isVisible());
    // Runs the validation whose errors the headers count. The second panel holds two required
    // questions, so it reports 2 errors, then 1 after one answer, and after the other its line is
    // hidden and p2 leaves the accordion's error list.
    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    EXPECT_EQ(header(1)->subtitle()->text(), "Contains 2 errors");
    EXPECT_EQ(header(1)->subtitle()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(header(0)->subtitle()->text(), "Contains 1 error");
    EXPECT_EQ(stored("acc~!error"), Value("p1,p2,p3"));

    type("north", "brick");
    EXPECT_EQ(header(1)->subtitle()->text(), "Contains 1 error");
    type("south", "brick");
    EXPECT_FALSE(header(1)->subtitle()->isVisible());
    EXPECT_EQ(stored("acc~!error"), Value("p1,p3"));
}

TEST_F(AccordionTest, WithoutPanelsItShowsThePlaceholder) {
    // The question sits directly in the accordion, not in an accordion_child, so the one panel
    // counted below is the placeholder. Its error is seeded with the form's data, with no
    // validation run.
    ASSERT_NE(open(accordionForm(requiredQuestion("loose")), {{"loose~!error", "restored"}}),
              nullptr);
    ASSERT_EQ(panels()->panelCount(), 1);
    EXPECT_EQ(header(0)->title()->text(), "No Panels");
    panels()->press(0);
    panels()->motionAt(0)->animation()->setCurrentTime(200);
    auto* text = panels()->bodyAt(0)->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "No Panels have been defined");
    // A child of another kind is not shown, but its error counts.
    EXPECT_EQ(question("loose"), nullptr);
    EXPECT_EQ(stored("acc~!error"), Value("loose"));
}

// The accordion's own header keeps "${site}" as written, while the group inside the panel fills it
// in as "Depot". With isCollapsible false the content is a plain titled body in place of a tile.
TEST_F(AccordionTest, TitlesShowAsWrittenAndAPanelIsAGroupInside) {
    const QString children =
        panelOf("p1", "${site}", requiredQuestion("a")) + ","
        + panelOf("p2", "Plain", requiredQuestion("b"), R"(, "isCollapsible": false)");
    ASSERT_NE(open(accordionForm(children), {{"site", "Depot"}}), nullptr);
    EXPECT_EQ(header(0)->title()->text(), "${site}");
    auto* grouped = window->findChild<AccordionChildWidget*>("p1");
    ASSERT_NE(grouped, nullptr);
    ASSERT_NE(grouped->tile(), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(grouped->tile()->header()->title())->text(), "Depot");
    auto* plain =
        qobject_cast<TitledBody*>(window->findChild<AccordionChildWidget*>("p2")->content());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->title()->text(), "Plain");
}

}  // namespace
}  // namespace quillmere::testing
