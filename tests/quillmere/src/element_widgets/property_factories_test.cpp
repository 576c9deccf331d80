/*
 * Checks how arguments written as JSON become typed property models. A test turns its text into a
 * value map, hands it to a factory's produceModel and casts the result to the model class whose
 * getters it reads. Along that path the factory fills in defaults, converts or drops wrong types
 * and runs its post-processing, where an extra validator or a text controller may be added. Other
 * tests work on a factory's entry list and default map directly. Each test builds its own
 * factories, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "quillmere/src/element_widgets/field_element/field_element_property.h"
#include "quillmere/src/element_widgets/field_element/field_element_property_factory.h"
#include "quillmere/src/element_widgets/form/form_property.h"
#include "quillmere/src/element_widgets/form_element/form_element_property.h"
#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"
#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"
#include "quillmere/src/element_widgets/question/question_property.h"
#include "quillmere/src/element_widgets/question/question_property_factory.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/registry/converters/register_value_converters.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "quillmere/src/validators/min_length_validator.h"
#include "quillmere/src/validators/required_validator.h"
#include "quillmere/src/validators/unknown_validator_exception.h"

namespace quillmere {
namespace {

// The text has to be a JSON object, because the map is dereferenced without a check. It is copied
// into the result while the parsed value, a temporary, still exists.
ValueMap argsOf(const QString& json) {
    return *Serialiser::deSerialize(json, false)->asMap();
}

// Passing true asks for the text field kind, the one that gets a controller. The cast gives null
// if the factory produces another class of model.
std::shared_ptr<const InputQuestionProperty> textFieldModel(const QString& json) {
    return std::dynamic_pointer_cast<const InputQuestionProperty>(
        InputQuestionPropertyFactory(true).produceModel(argsOf(json)));
}

// Lists the validators by the type they write to JSON, in the order they run through the list. A
// model without validators gives an empty list, just like one whose list is empty.
std::vector<QString> validatorKinds(const QuestionProperty& model) {
    std::vector<QString> kinds;
    if (model.validators()) {
        for (const auto& validator : model.validators()->validators()) {
            kinds.push_back(validator->toJson().value(QStringLiteral("type")).toText());
        }
    }
    return kinds;
}

TEST(PropertyFactoryTest, AnInputQuestionWithEmptyArgsGetsEveryDefault) {
    const auto model = textFieldModel(QStringLiteral("{}"));
    EXPECT_FALSE(model->preferredSizeWidget());
    EXPECT_TRUE(model->visibleIf());
    EXPECT_EQ(model->upperPadding(), 0.0);
    EXPECT_TRUE(model->addLabel());
    EXPECT_FALSE(model->requiredIf());
    EXPECT_FALSE(model->readonlyIf());
    EXPECT_TRUE(model->needsFormField());
    // No value at all is different from the mode disabled: it means that the arguments left the
    // choice open.
    EXPECT_FALSE(model->autovalidateMode().has_value());
    EXPECT_FALSE(model->validators().has_value());
    EXPECT_TRUE(model->showClearIcon());
    // An assertion rather than an expectation, since the next line would dereference a null
    // controller.
    ASSERT_NE(model->controller(), nullptr);
    EXPECT_EQ(model->controller()->text(), QString());
    EXPECT_EQ(model->typeName(), QStringLiteral("input_question"));
}

TEST(PropertyFactoryTest, RequiredIfAddsOneRequiredCheckAfterTheDeclaredOnes) {
    struct Case {
        const char* name;
        const char* args;
        std::vector<QString> kinds;
    };
    // A required check that is already declared is not added twice, and one that is added goes
    // behind the others, so min_length stays first. The text "yes" counts as asking for it.
    const Case cases[] = {
        {"required declared and asked",
         R"({"requiredIf": true, "validators": [{"type": "required"}]})",
         {"required"}},
        {"another check declared",
         R"({"requiredIf": true, "validators": [{"type": "min_length", "length": 3}]})",
         {"min_length", "required"}},
        {"only asked", R"({"requiredIf": true})", {"required"}},
        {"not required", R"({"requiredIf": false})", {}},
        {"required as text", R"({"requiredIf": "yes"})", {"required"}},
    };
    for (const Case& entry : cases) {
        const auto model = std::dynamic_pointer_cast<const QuestionProperty>(
            QuestionPropertyFactory().produceModel(argsOf(QString::fromUtf8(entry.args))));
        EXPECT_EQ(validatorKinds(*model), entry.kinds) << entry.name;
    }
}

TEST(PropertyFactoryTest, ATextFieldsControllerStartsWithTheInitialValue) {
    // A calculated value wins over the default, and the number 12 reaches the controller as the
    // text "12".
    EXPECT_EQ(
        textFieldModel(R"({"calculatedValue": 12, "defaultValue": "x"})")->controller()->text(),
        QStringLiteral("12"));
    EXPECT_EQ(textFieldModel(R"({"defaultValue": "x"})")->controller()->text(),
              QStringLiteral("x"));
    EXPECT_EQ(textFieldModel(QStringLiteral("{}"))->controller()->text(), QString());
    // A fresh controller for every model.
    EXPECT_NE(textFieldModel(QStringLiteral("{}"))->controller(),
              textFieldModel(QStringLiteral("{}"))->controller());
}

TEST(PropertyFactoryTest, AnInputKindThatIsNoTextFieldGetsNoController) {
    // The default value is given on purpose: even with something to show, this kind must not
    // create a controller.
    const auto model = std::dynamic_pointer_cast<const InputQuestionProperty>(
        InputQuestionPropertyFactory(false).produceModel(argsOf(R"({"defaultValue": "x"})")));
    EXPECT_EQ(model->controller(), nullptr);
}

TEST(PropertyFactoryTest, AutovalidateModesAreReadFromEitherKey) {
    struct Case {
        const char* args;
        std::optional<AutovalidateMode> mode;
    };
    // The older-style switch decides when it is true, even beside a valid mode: true gives always,
    // and false alone gives disabled. A mode is accepted with or without its "AutovalidateMode."
    // prefix, while an unknown name or a number gives no mode instead of an error.
    const Case cases[] = {
        {R"({"autovalidate": true, "autovalidateMode": "onUnfocus"})", AutovalidateMode::always},
        {R"({"autovalidate": false})", AutovalidateMode::disabled},
        {R"({"autovalidateMode": "AutovalidateMode.onUserInteraction"})",
         AutovalidateMode::onUserInteraction},
        {R"({"autovalidateMode": "onUserInteraction"})", AutovalidateMode::onUserInteraction},
        {R"({"autovalidateMode": "sometimes"})", std::nullopt},
        {R"({"autovalidateMode": 3})", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Case& entry : cases) {
        const ValueMap args = argsOf(QString::fromUtf8(entry.args));
        // The same arguments go through the form's own reader and through a question factory, so
        // the two cannot drift apart unnoticed.
        EXPECT_EQ(FormProperty::getAutoValidateMode(args), entry.mode) << entry.args;
        const auto model = std::dynamic_pointer_cast<const QuestionProperty>(
            QuestionPropertyFactory().produceModel(args));
        EXPECT_EQ(model->autovalidateMode(), entry.mode) << entry.args;
    }
}

TEST(PropertyFactoryTest, OnlyFormElementsKeepTheirUpperPadding) {
    // Both factories get the same arguments, so the difference in the result comes from the kind
    // of element alone.
    const ValueMap args = argsOf(R"({"upperPadding": 24})");
    const auto formElement = std::dynamic_pointer_cast<const FormElementProperty>(
        FormElementPropertyFactory().produceModel(args));
    const auto fieldElement = std::dynamic_pointer_cast<const FieldElementProperty>(
        FieldElementPropertyFactory().produceModel(args));
    EXPECT_EQ(formElement->upperPadding(), 24.0);
    EXPECT_EQ(fieldElement->upperPadding(), 0.0);
}

TEST(PropertyFactoryTest, AppendingAHeldNameReplacesTheEntryAtTheEnd) {
    FieldElementPropertyFactory factory;
    // The name caption is already held by an entry of another type. Appending drops that one and
    // puts the new entry last, so the name is there once.
    factory.append({std::make_shared<BooleanPropertyEntry>(QStringLiteral("caption"), false)});
    QStringList names;
    for (const auto& entry : factory.entries()) {
        names.append(entry->name());
    }
    EXPECT_EQ(names.count(QStringLiteral("caption")), 1);
    EXPECT_EQ(names.last(), QStringLiteral("caption"));
    // The cast proves that the entry found under the name is the new one and not the old one moved
    // to the end.
    EXPECT_NE(dynamic_cast<const BooleanPropertyEntry*>(factory.entries().find("caption")),
              nullptr);

    factory.strip({QStringLiteral("caption"), QStringLiteral("helpText")});
    EXPECT_FALSE(factory.entries().contains(QStringLiteral("caption")));
    // Retaining keeps the named entries and drops the rest. A name that the factory does not hold
    // is ignored, so one entry remains.
    factory.retain({QStringLiteral("visibleIf"), QStringLiteral("unknown")});
    ASSERT_EQ(factory.entries().size(), 1);
    EXPECT_EQ((*factory.entries().begin())->name(), QStringLiteral("visibleIf"));
}

TEST(PropertyFactoryTest, TheDefaultMapHoldsOnlyEntriesWithDefaults) {
    const PropertyMap defaults = QuestionPropertyFactory().defaultMap();
    // An entry without a default is absent from the map, not present with an empty value, so
    // callers have to ask with contains.
    EXPECT_TRUE(defaults.contains(QStringLiteral("requiredIf")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("caption")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("defaultValue")));
    // Made without args, the model has the defaults.
    const PropertyMap made = QuestionPropertyFactory().fromDynamic(std::nullopt);
    // The cast throws unless the stored value is exactly a bool, so this checks the type along
    // with the value.
    EXPECT_TRUE(std::any_cast<bool>(made.at(QStringLiteral("needsFormField"))));
}

TEST(PropertyFactoryTest, ToJsonLeavesOutSettingsThatAreNone) {
    const auto model = textFieldModel(R"({"placeholder": "Name", "autovalidateMode": "always"})");
    const ValueMap json = model->toJson();
    EXPECT_FALSE(json.contains(QStringLiteral("caption")));
    EXPECT_FALSE(json.contains(QStringLiteral("defaultValue")));
    EXPECT_EQ(json.value(QStringLiteral("placeholder")), Value("Name"));
    // The short name from the arguments is written with its prefix, a form that the mode reader
    // also accepts.
    EXPECT_EQ(json.value(QStringLiteral("autovalidateMode")), Value("AutovalidateMode.always"));
    // The controller is written as a fixed text that does not carry what it holds.
    EXPECT_EQ(json.value(QStringLiteral("controller")), Value("TextController()"));
    EXPECT_EQ(json.keys().first(), QStringLiteral("type"));
}

TEST(PropertyFactoryTest, WrongTypedArgsTakeTheFallbacks) {
    // One value of a wrong type for each setting: the padding falls back to 0, the decoration to
    // none, and the number 12.5 becomes text for the caption. The list and the text "no" both read
    // as false.
    const auto model = textFieldModel(
        R"({"visibleIf": 1, "upperPadding": "tall", "caption": 12.5, "showClearIcon": [],
            "decoration": "outline", "needsFormField": "no"})");
    EXPECT_FALSE(model->visibleIf());  // a present value that is not true is false
    EXPECT_EQ(model->upperPadding(), 0.0);
    EXPECT_EQ(model->caption(), QStringLiteral("12.5"));
    EXPECT_FALSE(model->showClearIcon());
    EXPECT_FALSE(model->decoration().has_value());
    EXPECT_FALSE(model->needsFormField());
}

TEST(PropertyFactoryTest, AnUnknownValidatorKindFailsTheModel) {
    // An unknown kind stops the whole model; leaving the check out silently would let answers pass
    // unchecked.
    EXPECT_THROW(
        QuestionPropertyFactory().produceModel(argsOf(R"({"validators": [{"type": "magic"}]})")),
        UnknownValidatorException);
}

// A kind whose post-processing puts a value of the wrong type into a model field.
class MistypedFactory final : public QuestionPropertyFactory {
public:
    PropertyMap postProcess(PropertyMap map) const override {
        // The base class runs first and the wrong value is put in afterwards, so no conversion can
        // repair it before the model reads its fields.
        map = QuestionPropertyFactory::postProcess(std::move(map));
        map[QStringLiteral("requiredIf")] = QStringLiteral("sometimes");
        return map;
    }
};

TEST(PropertyFactoryTest, AMistypedPostProcessedValueFailsTheModel) {
    // The arguments are empty, so the value set in post-processing is the one thing that can make
    // the model fail.
    EXPECT_THROW(MistypedFactory().produceModel({}), PropertyModelError);
}

TEST(PropertyFactoryTest, PresetValuesAreTheDefaultOrTheCalculatedOne) {
    const auto model =
        std::dynamic_pointer_cast<const QuestionProperty>(QuestionPropertyFactory().produceModel(
            argsOf(R"({"defaultValue": "a", "calculatedValue": "c"})")));
    EXPECT_TRUE(model->isPresetValue(Value("a")));
    EXPECT_TRUE(model->isPresetValue(Value("c")));
    EXPECT_FALSE(model->isPresetValue(Value("b")));
    // Null and the empty text are not presets here, because neither equals the default "a" or the
    // calculated "c".
    EXPECT_FALSE(model->isPresetValue(Value()));
    EXPECT_FALSE(model->isPresetValue(Value("")));
}

}  // namespace
}  // namespace quillmere
