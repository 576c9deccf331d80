/*
 * Opens form definitions through the engine and checks the element tree, the registry behind it
 * and the data that comes back out. Each opening makes a new registry holding the given answers
 * and services, and the returned view builder keeps that registry alive. Completing and validating
 * go through a form state stored in the registry, whose place a fake takes here. Converting
 * answers to and from the server's shape needs no open form. The settings and the service locator
 * are shared beyond a single engine, so a test that swaps the locator has to put it back.
 */
#include "quillmere/src/api/forms_engine.h"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>

#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/apply_repeater_extension.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/registry/unknown_element_builder.h"
#include "quillmere/src/registry/value_register.h"
#include "support/deep_nesting.h"
#include "support/fake_file_path_manager.h"
#include "support/fake_form_services.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

using testing::deliverEvents;

// Each child has its own purpose: a listener named twice, an element without an id, a type the
// registry does not know but which has a child, and a section with an element nested in it.
const char* const kDefinition = R"({
  "type": "dynamic_form", "id": "form",
  "args": {"children": [
    {"type": "text_question", "id": "q1", "args": {"caption": "Name"}, "listen": ["q2", "q2"]},
    {"type": "boolean"},
    {"type": "mystery_widget", "id": "odd", "args": {"child": {"type": "label_element"}}},
    {"type": "section", "id": "s", "args": {"children": [{"type": "counter", "id": "c"}]}}
  ]}
})";

// Records the registrations made while it is in use.
class RecordingLocator final : public IServiceLocator {
public:
    // Answers from what was recorded, so a second engine finds the first one's registrations and
    // can leave them alone.
    bool isRegistered(std::type_index type) const override { return registered.contains(type); }
    // The factory itself is dropped; nothing can be built from this locator, and get() answers
    // null.
    void registerFactory(std::type_index type, Factory) override {
        order.push_back(type);
        registered.insert(type);
    }
    std::shared_ptr<void> get(std::type_index, const std::any&) override { return nullptr; }

    // The list keeps the order and would show a repeated registration, which the set beside it
    // cannot.
    std::vector<std::type_index> order;
    std::set<std::type_index> registered;
};

// Stands in for the state a form element would provide. It notes each completion and gives fixed
// answers, so that a test can tell the engine passed the call on and handed back the result.
class FakeFormState final : public IFormState {
public:
    QString completeForm(bool completed) override {
        completions.push_back(completed);
        return EngineKeys::formCompleted;
    }
    ValidData validateForm() override { return {ValueMap{{"q1", "x"}}, true}; }

    std::vector<bool> completions;
};

class FormsEngineTest : public ::testing::Test {
protected:
    std::shared_ptr<FormsEngine> engine = FormsEngine::create({});
    std::shared_ptr<testing::FakeFormAnalyticsService> analytics =
        std::make_shared<testing::FakeFormAnalyticsService>();
    std::shared_ptr<testing::FakeLocalLookup> lookup = std::make_shared<testing::FakeLocalLookup>();
    std::shared_ptr<testing::FakeFilePathManager> paths =
        std::make_shared<testing::FakeFilePathManager>("/media");

    // The job number 17 and the dev mode are fixed, and tests compare against them. The engine is
    // a parameter because some tests open forms in several.
    ViewBuilder open(FormsEngine& target, const QString& definition, const ValueMap& values = {}) {
        return target.open(17, definition, AppMode::dev, analytics, values, lookup, paths);
    }

    // The ids are read afresh on each call, so a child without an id appears under a different one
    // every time.
    QStringList childIds(const ElementData& element) {
        QStringList ids;
        const auto children = ApplyRepeaterExtension::children(element);
        for (const auto& child : *children) {
            ids << child->id();
        }
        return ids;
    }
};

TEST_F(FormsEngineTest, OpensADefinitionIntoElementsOfTheRegistry) {
    const ViewBuilder view = open(*engine, kDefinition);
    ASSERT_EQ(engine->formId(), QString("form"));
    const ElementData& root = *engine->rootElement();
    EXPECT_EQ(root.type(), "dynamic_form");
    EXPECT_EQ(root.registry(), engine->registry());

    const auto children = *ApplyRepeaterExtension::children(root);
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0]->id(), "q1");
    EXPECT_EQ(children[0]->args(), (ValueMap{{"caption", "Name"}}));
    // The definition lists q2 twice, and the element keeps it once.
    EXPECT_EQ(
        QStringList(children[0]->listenVariables().begin(), children[0]->listenVariables().end()),
        QStringList{"q2"});
    // An element without an id gets a new UUID each time it is read.
    const QString generated = children[1]->id();
    EXPECT_EQ(QUuid::fromString(generated).version(), QUuid::Random);
    // childIds() reads the same child's id again, and that second reading must differ from the
    // first.
    EXPECT_NE(childIds(root)[1], generated);
    // An unknown type becomes the unknown element; the rest of the form is unaffected.
    const auto unknown = children[2]->builder();
    EXPECT_NE(dynamic_cast<const UnknownElementBuilder*>(unknown.get()), nullptr);
    EXPECT_EQ(childIds(*children[3]), QStringList{"c"});
    // The unknown element still has its child, here given as a single child and not as a list.
    EXPECT_EQ((*ApplyRepeaterExtension::children(*children[2]))[0]->type(), "label_element");

    QWidget host;
    ElementContext context(&host, {1280, 800}, nullptr);
    // The builder is run twice on purpose: each run has to give a view with a new key and a new
    // child, not the one built before.
    const std::unique_ptr<ElementView> first = view(context);
    const std::unique_ptr<ElementView> second = view(context);
    const auto* firstForm = dynamic_cast<const KeyedView*>(first.get());
    const auto* secondForm = dynamic_cast<const KeyedView*>(second.get());
    ASSERT_NE(firstForm, nullptr);
    ASSERT_NE(secondForm, nullptr);
    EXPECT_NE(firstForm->key(), secondForm->key());
    EXPECT_NE(firstForm->child(), secondForm->child());
    // The root is the form element.
    const auto* rootView = dynamic_cast<const ElementWidgetView*>(firstForm->child());
    ASSERT_NE(rootView, nullptr);
    ASSERT_NE(rootView->element(), nullptr);
    EXPECT_EQ(rootView->element()->data()->type(), "dynamic_form");
}

TEST_F(FormsEngineTest, ARootWithoutIdTakesItsNewUuidAsFormId) {
    open(*engine, R"({"type": "dynamic_form"})");
    ASSERT_TRUE(engine->formId());
    // The value is random, so only the version of the UUID can be checked.
    EXPECT_EQ(QUuid::fromString(*engine->formId()).version(), QUuid::Random);
}

TEST_F(FormsEngineTest, RefusesADefinitionThatIsNotAnElementTree) {
    const struct {
        const char* name;
        const char* definition;
    } cases[] = {
        {"not JSON", "{\"type\": "},
        {"root is a list", "[]"},
        {"root without type", R"({"id": "form"})"},
        {"type not a text", R"({"type": 5})"},
        {"args not an object", R"({"type": "dynamic_form", "args": []})"},
        {"nested child without type",
         R"({"type": "dynamic_form", "args": {"children": [{"type": "section",
             "args": {"child": {"id": "lost"}}}]}})"},
    };
    // Every row gets a new engine, so nothing can be left over from the row before. After the
    // refusal the engine must look as if nothing had been opened, with neither a form id nor data.
    for (const auto& each : cases) {
        auto fresh = FormsEngine::create({});
        EXPECT_ANY_THROW(open(*fresh, each.definition)) << each.name;
        EXPECT_EQ(fresh->formId(), std::nullopt) << each.name;
        EXPECT_TRUE(fresh->getData().isEmpty()) << each.name;
    }
}

TEST_F(FormsEngineTest, StoresTheServicesAndDropsEngineKeysFromTheGivenAnswers) {
    // The keys with ~# belong to the engine and are dropped, even an unknown one such as x~#y, so
    // the stored job number 999 cannot replace the 17 given on opening. Keys with ~! or ^! are
    // part of the answers and stay.
    const ValueMap stored{{"q1", "Ada"},
                          {"q1~!visible", true},
                          {"rep^!repeaterIndexes", ValueList{0}},
                          {"Form~!Completed", false},
                          {"~#jobId", 999},
                          {"~#appMode", "dev"},
                          {"form~#formState", "planted"},
                          {"x~#y", 1}};
    open(*engine, kDefinition, stored);
    const OvJsonWidgetRegistry& registry = *engine->registry();
    EXPECT_EQ(registry.jobId(), 17);
    EXPECT_EQ(registry.appMode(), AppMode::dev);
    EXPECT_EQ(registry.filePathManager(), paths);
    EXPECT_EQ(registry.localLookupService(), lookup);
    EXPECT_EQ(registry.formAnalyticsService(), analytics);
    EXPECT_EQ(engine->getForm(), nullptr);

    EXPECT_EQ(engine->getData(), (ValueMap{{"q1", "Ada"},
                                           {"q1~!visible", true},
                                           {"rep^!repeaterIndexes", ValueList{0}},
                                           {"Form~!Completed", false}}));
}

TEST_F(FormsEngineTest, AMissingServiceLeavesItsKeyOut) {
    // Called directly because the fixture's helper always passes both services.
    engine->open(3, kDefinition, AppMode::prod, nullptr, {}, nullptr, paths);
    EXPECT_TRUE(engine->registry()->getValue("~#localLookup").isNull());
    EXPECT_TRUE(engine->registry()->getValue("~#formAnalyticsService").isNull());
    // The raw value is merely null, but the typed getter throws, so a caller cannot mistake a
    // missing service for a usable one.
    EXPECT_THROW(engine->registry()->localLookupService(), TypeError);
}

TEST_F(FormsEngineTest, EveryOpeningHasARegistryOfItsOwn) {
    auto other = FormsEngine::create({});
    ViewBuilder firstView = open(*engine, kDefinition, {{"q1", "kept"}});
    open(*other, kDefinition);
    // Written through a field of the first engine's registry; the second engine, opened from the
    // same definition, must not see it.
    ValueRegister<QString>(RegistryField("q2", *engine->registry())).setValue(QString("mine"));
    EXPECT_TRUE(other->getData().value("q2").isNull());

    // A weak pointer, so that the test itself does not keep the registry alive and its release can
    // be observed.
    const std::weak_ptr<OvJsonWidgetRegistry> firstRegistry = engine->registry();
    open(*engine, kDefinition);
    EXPECT_NE(engine->registry(), firstRegistry.lock());
    EXPECT_TRUE(engine->getData().value("q1").isNull());
    // The first view keeps the registry it was made with.
    ASSERT_FALSE(firstRegistry.expired());
    EXPECT_EQ(firstRegistry.lock()->getValue("q1"), Value("kept"));
    {
        // The view built here is gone by the end of the block, which leaves the builder as the
        // registry's last owner. Emptying the builder must then release the registry.
        QWidget host;
        ElementContext context(&host, {1280, 800}, nullptr);
        EXPECT_NE(firstView(context), nullptr);
    }
    firstView = nullptr;
    EXPECT_TRUE(firstRegistry.expired());
}

TEST_F(FormsEngineTest, CompletesAndValidatesThroughTheFormElementState) {
    // Completing before anything is open is an error and not a silent no-op.
    EXPECT_THROW(engine->completeForm(true), std::logic_error);
    open(*engine, kDefinition);
    // Opening alone provides no form state, and until one is stored getForm() answers null.
    EXPECT_EQ(engine->getForm(), nullptr);
    auto state = std::make_shared<FakeFormState>();
    // The key begins with the id of the opened form, here form. The state is wrapped so that the
    // registry can hold it beside ordinary values.
    engine->registry()->setValue("form~#formState",
                                 EngineObject<std::shared_ptr<IFormState>>::wrap(state, "state"));

    EXPECT_EQ(engine->getForm(), state);
    EXPECT_EQ(engine->completeForm(true), "Form~!Completed");
    EXPECT_EQ(state->completions, std::vector<bool>{true});
    EXPECT_EQ(engine->getValidatedData(), (ValidData{ValueMap{{"q1", "x"}}, true}));
    // The state lives in the registry but is left out of the data given to callers.
    EXPECT_FALSE(engine->getData().contains("form~#formState"));
}

TEST_F(FormsEngineTest, ConvertsAnswersWithoutAnOpenForm) {
    EXPECT_EQ(engine->postProcessDataForServer(""), FinalData{});
    // The list is flattened: the height 4 of the first tree becomes trees[0].height, and the index
    // list [0] records that there is one tree. The call after it rebuilds the nested form from
    // that text.
    const QString stored = engine->preProcessServerData(
        ValueMap{{"site", "North"}, {"trees", ValueList{ValueMap{{"height", 4}}}}});
    EXPECT_EQ(stored, R"({"site":"North","trees[0].height":4,"trees^!repeaterIndexes":[0]})");
    EXPECT_EQ(engine->postProcessDataForServer(stored).formData,
              (ValueMap{{"site", "North"}, {"trees", ValueList{ValueMap{{"height", 4}}}}}));
}

// Elements nested in each other's children, three levels each, around the innermost one.
QString nestedElements(int count, const QString& innermost) {
    // The count includes the innermost element, so a count of 1 gives that element alone and a
    // count of 3 wraps it twice.
    return QStringLiteral(R"({"type":"section","args":{"children":[)").repeated(count - 1)
           + innermost + QStringLiteral("]}}").repeated(count - 1);
}

// Definitions, stored answers and server data as a broken server or an attacker could send
// them: nested up to the cap they are read, one level deeper they are refused, and nothing
// crashes, also on a small stack.
TEST_F(FormsEngineTest, RefusesInputNestedPastTheCapWithoutCrashing) {
    using namespace testing;
    const int cap = NestingLimit::kMaxDepth;
    // The element and its args are the first two levels.
    const auto deepArgs = [](int depth) {
        // The outer object is one level and the maps make up the rest, so the text is exactly as
        // deep as asked.
        return R"({"type":"label_element","args":)" + nestedMapsText(depth - 1) + "}";
    };
    const QString plain = R"({"type":"label_element"})";
    const QString withArgs = R"({"type":"label_element","args":{}})";
    // The most elements that fit when the innermost has no args: with a cap of 100 it would be 34,
    // since 33 wrappers of three levels and the innermost make 100. The args map in withArgs adds
    // one level, which passes the cap only while the cap is one more than a multiple of three.
    const int elements = (cap - 1) / 3 + 1;
    onSmallStack([&] {
        std::shared_ptr<FormsEngine> fresh = FormsEngine::create({});
        EXPECT_NO_THROW(open(*fresh, deepArgs(cap)));
        // Opening reads the tree, while the builder works through the args, so the deepest args
        // are tried on both.
        EXPECT_NO_THROW(fresh->rootElement()->builder()) << "the args are processed";
        EXPECT_NO_THROW(open(*fresh, nestedElements(elements, plain)));
        // The first two go one level past the cap, to test the exact limit; the other two go far
        // past it, to test the stack.
        for (const QString& deeper :
             {deepArgs(cap + 1), nestedElements(elements, withArgs), deepArgs(kHostileDepth),
              nestedElements(kHostileDepth / 3, plain)}) {
            EXPECT_THROW(open(*fresh, deeper), NestingTooDeep);
        }

        EXPECT_NO_THROW(fresh->preProcessServerData(nestedMaps(cap)));
        EXPECT_THROW(fresh->preProcessServerData(nestedMaps(cap + 1)), NestingTooDeep);
        EXPECT_THROW(fresh->preProcessServerData(mapOf("trees", nestedLists(kHostileDepth))),
                     NestingTooDeep);

        // Like any stored text that does not decode.
        const QString storedAnswers = R"({"q":)" + nestedListsText(kHostileDepth) + "}";
        // Opening and server data throw when nested too deep, but stored text gives an empty
        // result instead.
        EXPECT_EQ(fresh->postProcessDataForServer(storedAnswers), FinalData{});
    });
}

TEST_F(FormsEngineTest, AllEnginesShareTheSettingsOfTheLastCreated) {
    FormsEngineSettings raster;
    raster.mapSettings.urlTemplate = "https://tiles/{z}/{x}/{y}.png";
    FormsEngineSettings vector;
    vector.mapSettings.tileType = MapTileType::vector;
    vector.mapSettings.urlTemplate = "https://styles/standard";
    // Neither engine is kept, yet the settings stay: they belong to the class, and the later
    // creation replaces the earlier one's.
    FormsEngine::create(raster);
    FormsEngine::create(vector);
    EXPECT_EQ(FormsEngine::settings().mapSettings.tileType, MapTileType::vector);
    EXPECT_EQ(FormsEngine::settings().mapSettings.urlTemplate, "https://styles/standard");
}

TEST_F(FormsEngineTest, RegistersTheConvertersThenTheRegistryOnce) {
    auto recording = std::make_shared<RecordingLocator>();
    // The fixture's own engine was created before the swap, so its registrations are not in the
    // record.
    const std::shared_ptr<IServiceLocator> previous = EngineServices::use(recording);
    FormsEngine::create({});
    // Copied before the second engine is created, so that the record can be compared with its
    // earlier state.
    const std::vector<std::type_index> first = recording->order;
    FormsEngine::create({});
    // The earlier locator is put back ahead of the assertions, since a failed one would leave the
    // test and let the recorder serve later tests.
    EngineServices::use(previous);

    ASSERT_FALSE(first.empty());
    EXPECT_EQ(recording->order, first) << "a second engine registered again";
    // Only the two ends of the order are pinned: the text converter comes first and the registry
    // last. Converters may be added in between without touching the test.
    EXPECT_EQ(first.front(), std::type_index(typeid(PropertyValueConverter<QString>)));
    EXPECT_EQ(first.back(), std::type_index(typeid(OvJsonWidgetRegistry)));
}

}  // namespace
}  // namespace quillmere
