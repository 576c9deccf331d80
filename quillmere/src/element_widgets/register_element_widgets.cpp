/*
 * Fills the engine's builder table with builders that make widgets, so that the type key in a form
 * definition leads to the right view. The steps must keep their order: the keys already in the
 * table first get the form element builder as a fallback, then the kinds listed here are bound one
 * by one over it. The view for unknown elements is bound last, through a class of its own. A
 * static flag lets the whole run happen once per process; everything else it changes is held by
 * EngineBuilders and UnknownElementBuilder.
 */
#include "quillmere/src/element_widgets/register_element_widgets.h"

#include "quillmere/src/element_widgets/accordion/accordion_builder.h"
#include "quillmere/src/element_widgets/accordion/accordion_child_builder.h"
#include "quillmere/src/element_widgets/boolean_question/boolean_builder.h"
#include "quillmere/src/element_widgets/container_element/container_element_builder.h"
#include "quillmere/src/element_widgets/counter/counter_builder.h"
#include "quillmere/src/element_widgets/datetime_question/date_time_builder.h"
#include "quillmere/src/element_widgets/display_element/display_element_builder.h"
#include "quillmere/src/element_widgets/field_element/field_element_builder.h"
#include "quillmere/src/element_widgets/form/dynamic_form_builder.h"
#include "quillmere/src/element_widgets/form_element/form_element_builder.h"
#include "quillmere/src/element_widgets/hidden/hidden_builder.h"
#include "quillmere/src/element_widgets/input_question/input_question_builder.h"
#include "quillmere/src/element_widgets/label_element/label_element_builder.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_builder.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_builder.h"
#include "quillmere/src/element_widgets/map_question/map_question_builder.h"
#include "quillmere/src/element_widgets/number_question/number_question_builder.h"
#include "quillmere/src/element_widgets/option_question/option_question_builder.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_builder.h"
#include "quillmere/src/element_widgets/question/question_builder.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_builder.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"
#include "quillmere/src/element_widgets/repeater/repeater_builder.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_builder.h"
#include "quillmere/src/element_widgets/section/section_builder.h"
#include "quillmere/src/element_widgets/signature_question/signature_question_builder.h"
#include "quillmere/src/element_widgets/slider/slider_builder.h"
#include "quillmere/src/element_widgets/text_question/text_question_builder.h"
#include "quillmere/src/element_widgets/time_question/time_builder.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_builder.h"
#include "quillmere/src/element_widgets/unknown_element/unknown_element_widget_builder.h"
#include "quillmere/src/element_widgets/video_question/video_question_builder.h"
#include "quillmere/src/registry/engine_builders.h"
#include "quillmere/src/registry/unknown_element_builder.h"

namespace quillmere {

// Only hands over function pointers; no element or widget is made here. To add a kind, include its
// builder above and bind its dynamicForm after the loop, under the same text that definitions give
// as "type". For example, "repeater" below is also what RepeaterProperty::typeName() returns.
void registerElementWidgets() {
    // A plain bool without a lock, so the first call has to come from one thread.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the first bind, so a call that arrives while the binds run returns at once
    // instead of starting them over.
    registered = true;
    // The keys are copied into a list of their own, because the loop calls bind() on the same
    // table and must not walk a container while it is being changed.
    const QStringList typeKeys = EngineBuilders::table().keys();
    // A key with no line of its own below keeps this fallback. "slider", if the table lists it, is
    // bound here to FormElementBuilder and further down to SliderBuilder. Placed after the single
    // binds, this loop would put the listed kinds back on the fallback.
    for (const QString& typeKey : typeKeys) {
        EngineBuilders::bind(typeKey, &FormElementBuilder::dynamicForm);
    }
    EngineBuilders::bind(QStringLiteral("dynamic_form"), &DynamicFormBuilder::dynamicForm);
    // The same builder as the fallback, but bound by name, so this kind does not depend on the
    // table having listed its key beforehand.
    EngineBuilders::bind(QStringLiteral("form_element"), &FormElementBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("field_element"), &FieldElementBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("question"), &QuestionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("input_question"), &InputQuestionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("container_element"),
                         &ContainerElementBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("layout_group"), &LayoutGroupBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("section"), &SectionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("accordion"), &AccordionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("accordion_child"), &AccordionChildBuilder::dynamicForm);

    // Slider and counter questions.
    EngineBuilders::bind(QStringLiteral("slider"), &SliderBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("counter"), &CounterBuilder::dynamicForm);

    // The option question.
    EngineBuilders::bind(QStringLiteral("option_question"), &OptionQuestionBuilder::dynamicForm);

    // The boolean question.
    EngineBuilders::bind(QStringLiteral("boolean"), &BooleanBuilder::dynamicForm);

    // The local lookup question.
    EngineBuilders::bind(QStringLiteral("local_lookup"), &LocalLookupBuilder::dynamicForm);

    // Text and number questions, display-only and unknown elements.
    EngineBuilders::bind(QStringLiteral("text_question"), &TextQuestionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("number_question"), &NumberQuestionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("display_element"), &DisplayElementBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("label_element"), &LabelElementBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("reference_text"), &ReferenceTextBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("hidden"), &HiddenBuilder::dynamicForm);

    // Date-time and time questions.
    EngineBuilders::bind(QStringLiteral("datetime_question"), &DateTimeBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("time_question"), &TimeBuilder::dynamicForm);

    // The track-location question.
    EngineBuilders::bind(QStringLiteral("location_question"),
                         &TrackLocationQuestionBuilder::dynamicForm);

    // The signature question.
    EngineBuilders::bind(QStringLiteral("signature_question"),
                         &SignatureQuestionBuilder::dynamicForm);

    // The photo question.
    EngineBuilders::bind(QStringLiteral("photo_question"), &PhotoQuestionBuilder::dynamicForm);
    EngineBuilders::bind(QStringLiteral("video_question"), &VideoQuestionBuilder::dynamicForm);

    // The map question.
    EngineBuilders::bind(QStringLiteral("map_question"), &MapQuestionBuilder::dynamicForm);

    // Repeaters and their instances.
    EngineBuilders::bind(QStringLiteral("repeater"), &RepeaterBuilder::dynamicForm);
    // Bound separately from "repeater": RepeaterWidget copies the type of each instance from its
    // child template and builds the instance through that definition's own builder.
    EngineBuilders::bind(QStringLiteral("repeater_layout_group"),
                         &RepeaterLayoutGroupBuilder::dynamicForm);

    // Takes no type key, since an unknown element has none to be found under. It goes to
    // UnknownElementBuilder, so the fallback loop above does not affect it.
    UnknownElementBuilder::bindViewBuilder(&UnknownElementWidgetBuilder::dynamicForm);
}

}  // namespace quillmere
