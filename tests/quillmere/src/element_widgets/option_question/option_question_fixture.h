/*
 * Builds JSON definitions of option questions and lets a test build, tap and read them back in a
 * shown window. The JSON helpers produce the text that single() and multi() wrap into a
 * definition, build, settle and return as the widget found under its id. tap() clicks a button by
 * its text and settles, after which storedText() shows what the store holds. The question must be
 * built before storedText() is called, since the widget in the window decides whether one
 * selection or a set is read.
 */
#pragma once

#include <QTest>

#include "quillmere/src/custom_widgets/option_choice_control.h"
#include "quillmere/src/element_widgets/option_question/multi_option_question_widget.h"
#include "quillmere/src/element_widgets/option_question/option_question_widget.h"
#include "quillmere/src/registry/converters/option_selection_converter.h"
#include "quillmere/src/registry/converters/option_selection_set_converter.h"
#include "support/element_fixture.h"
#include "test_deadline.h"

namespace quillmere::testing {

// An option is enabled and visible unless the third and fourth initialisers say otherwise: {"b",
// "Banana", false} is visible but disabled.
struct FixtureOption {
    const char* value;
    const char* text;
    bool enabled = true;
    bool visible = true;
};

// The JSON list of the options.
inline QString optionsJson(std::initializer_list<FixtureOption> options) {
    QStringList items;
    for (const FixtureOption& option : options) {
        // One arg() call fills the four places, so a percent sign in a text is not taken for a
        // placeholder. Texts go in unescaped and must hold no quotes or backslashes.
        items << QStringLiteral(R"({"value": "%1", "text": "%2", "enabled": %3, "visible": %4})")
                     .arg(QString::fromUtf8(option.value), QString::fromUtf8(option.text),
                          option.enabled ? "true" : "false", option.visible ? "true" : "false");
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// n options o1..on with the texts Option 1..Option n.
inline QString numberedOptions(int count) {
    QStringList items;
    for (int index = 1; index <= count; ++index) {
        // The enabled and visible keys are left out, so the model's own defaults for them apply.
        items << QStringLiteral(R"({"value": "o%1", "text": "Option %1"})").arg(index);
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// args is the list of members without its surrounding braces, so callers can join further members
// to it with a comma.
inline QString optionQuestion(const QString& id, const QString& args) {
    return QStringLiteral(R"({"type": "option_question", "id": "%1", "args": {%2}})").arg(id, args);
}

// Option questions in a shown window, with the store read back as selections.
class OptionQuestionFixture : public ElementFixture {
protected:
    OptionQuestionFixture() {
        window->resize(kPhonePortrait.toSize());
        window->show();
        window->activateWindow();
        // Key events and focus need an active window. The result is dropped, so a window that does
        // not become active in time does not stop the test here.
        static_cast<void>(
            QTest::qWaitForWindowActive(window.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    OptionQuestionWidget* single(const QString& args, const QString& id = QStringLiteral("q")) {
        build(optionQuestion(id, args));
        settle();
        // Null when no widget of this type has the id as its object name, for example when the
        // display type built the other kind.
        return window->findChild<OptionQuestionWidget*>(id);
    }
    MultiOptionQuestionWidget* multi(const QString& args, const QString& id = QStringLiteral("q")) {
        build(optionQuestion(id, args));
        settle();
        return window->findChild<MultiOptionQuestionWidget*>(id);
    }

    std::optional<OptionSelection> storedSelection(const QString& key = QStringLiteral("q")) const {
        const Value value = stored(key);
        return value.isNull() ? std::nullopt : OptionSelectionConverter().from(value);
    }
    std::optional<OptionSelectionSet> storedSet(const QString& key = QStringLiteral("q")) const {
        const Value value = stored(key);
        return value.isNull() ? std::nullopt : OptionSelectionSetConverter().from(value);
    }
    // "value/text/caption" of each stored selection, in order, as the question reads the
    // store; "none" when it reads no answer.
    QString storedText(const QString& key = QStringLiteral("q")) const {
        const auto describe = [](const OptionSelection& selection) {
            return selection.value() + '/' + selection.text() + '/' + selection.caption();
        };
        // An empty set gives "[]" and a missing answer gives "none", so tests can tell the two
        // apart.
        if (window->findChild<MultiOptionQuestionWidget*>(key)) {
            const std::optional<OptionSelectionSet> set = storedSet(key);
            if (!set) {
                return QStringLiteral("none");
            }
            QStringList parts;
            for (const OptionSelection& selection : *set) {
                parts << describe(selection);
            }
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        const std::optional<OptionSelection> selection = storedSelection(key);
        return selection ? describe(*selection) : QStringLiteral("none");
    }
    bool changedFlag(const QString& key = QStringLiteral("q")) const {
        // An absent flag and a value that is not a bool both count as unchanged.
        const bool* flag = stored(key + QStringLiteral("~!changed")).asBool();
        return flag && *flag;
    }

    static OptionButton* button(OptionChoiceControl* control, const QString& text) {
        for (OptionButton* shown : control->optionButtons()) {
            if (shown->text() == text) {
                return shown;
            }
        }
        return nullptr;
    }
    // The texts of the checked buttons, in order.
    static QStringList checked(OptionChoiceControl* control) {
        QStringList texts;
        for (OptionButton* shown : control->optionButtons()) {
            if (shown->isChecked()) {
                texts << shown->text();
            }
        }
        return texts;
    }
    void tap(OptionChoiceControl* control, const QString& text) {
        OptionButton* shown = button(control, text);
        // A failed assertion leaves tap() but not the calling test, which goes on without the
        // click.
        ASSERT_NE(shown, nullptr) << text.toStdString();
        QTest::mouseClick(shown, Qt::LeftButton);
        settle();
    }
};

}  // namespace quillmere::testing
