/*
 * Takes a form definition through the engine to a live FormWidget in a shown window, then lets
 * tests find questions, type into them and read what was stored. The engine, window and scheduler
 * last the whole test, while the view and form are replaced at each open. Both opening and typing
 * end by settling, so a test can check results straight afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "quillmere/src/api/forms_engine.h"
#include "quillmere/src/api/keyed_view.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/form/form_widget.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "support/element_fixture.h"
#include "support/fake_file_path_manager.h"
#include "support/fake_form_services.h"

namespace quillmere::testing {

// A form opened by the engine's facade as the application opens one, its view built into a
// shown window with a scheduler.
class FormFixture : public ::testing::Test {
protected:
    FormFixture() {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The scheduler must know the window before a form is built, since open() passes this same
        // scheduler in the context.
        scheduler.watchWindow(window.get());
    }

    FormWidget* open(const QString& definition, const ValueMap& answers = {},
                     AppMode appMode = AppMode::dev, QSizeF size = kPhonePortrait) {
        // A test that opens several forms sees only the last one.
        delete form.data();
        form = nullptr;
        const ViewBuilder builder =
            engine->open(17, definition, appMode, analytics, answers, lookup, paths);
        window->resize(size.toSize());
        window->show();
        ElementContext context =
            ElementContext(window.get(), size, standInTheme()).withScheduler(&scheduler);
        view = builder(context);
        auto* keyed = dynamic_cast<KeyedView*>(view.get());
        // The form sits two layers down, in an ElementWidgetView held by a KeyedView. If either
        // cast fails the form stays null, and open() returns null.
        auto* built = keyed ? dynamic_cast<ElementWidgetView*>(keyed->child()) : nullptr;
        form = built ? qobject_cast<FormWidget*>(built->widget()) : nullptr;
        if (form) {
            window->layout()->addWidget(form);
        }
        settle();
        return form;
    }

    void settle() {
        // Delivered events can schedule refreshes and a flush can post events, so the two
        // alternate. Eight rounds bound the work even if a form keeps rescheduling, and the last
        // delivery handles what the final flush posted.
        for (int round = 0; round < 8; ++round) {
            deliverEvents();
            scheduler.flush();
        }
        deliverEvents();
    }

    InputQuestionWidget* question(const QString& fullId) const {
        // Finds the widget by object name and gives null for an unknown id. type() uses the result
        // unchecked, so its id must be on the form.
        return window->findChild<InputQuestionWidget*>(fullId);
    }
    void type(const QString& fullId, const QString& text) {
        QTest::keyClicks(question(fullId)->lineEdit(), text);
        settle();
    }
    Value stored(const QString& key) const { return engine->registry()->getValue(key); }

    std::shared_ptr<FormsEngine> engine = FormsEngine::create({});
    std::shared_ptr<FakeFormAnalyticsService> analytics =
        std::make_shared<FakeFormAnalyticsService>();
    std::shared_ptr<ILocalLookup> lookup = std::make_shared<FakeLocalLookup>();
    std::shared_ptr<FakeFilePathManager> paths = std::make_shared<FakeFilePathManager>("/media");
    // Members are destroyed in reverse order, so the view and the window with its widgets go
    // before the scheduler declared here.
    RefreshScheduler scheduler;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ElementView> view;
    QPointer<FormWidget> form;
};

}  // namespace quillmere::testing
