/*
 * Gives a test the surroundings of one open form, so that elements can be read from JSON, built
 * into a window and followed through their refreshes. build reads the text into ElementData, lets
 * its builder make a view in an ElementContext and puts the view's widget into the window's
 * column; settle then delivers events and refreshes so that changes reach the widgets. All
 * contexts from contextFor share the fixture's form, scheduler and page storage.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/form_widgets/form_container.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/registry_fixture.h"

namespace quillmere::testing {

// Width comes first. A size given to contextFor is what the elements are told; the window itself
// is not resized.
inline const QSizeF kPhonePortrait(390, 844);
inline const QSizeF kTabletPortrait(800, 1280);
inline const QSizeF kTabletLandscape(1280, 800);

// A fixed theme in place of the host's: white surface, the brand's primary and error colours.
inline std::shared_ptr<const EngineTheme> standInTheme() {
    auto theme = std::make_shared<EngineTheme>();
    theme->colorScheme.surface = Qt::white;
    theme->colorScheme.onSurface = Qt::black;
    theme->colorScheme.primary = QColor(0x93, 0x52, 0xFF);
    theme->colorScheme.primaryDark = QColor(0x3C, 0x14, 0x80);
    theme->colorScheme.onPrimary = Qt::white;
    theme->colorScheme.error = QColor(0xE6, 0x00, 0x60);
    theme->colorScheme.onError = QColor(0xE6, 0x00, 0x60);
    theme->colorScheme.shadow = QColor(0xF5, 0xF5, 0xF5);
    theme->colorScheme.disabled = QColor(0xB6, 0xB6, 0xB6);
    theme->colorScheme.divider = QColor(0xCC, 0xD3, 0xE2);
    theme->colorScheme.hint = QColor(0x89, 0x90, 0xA1);
    theme->textTheme.headlineMedium = TextStyle{QString(), 600, 20, 1.2, QColor(0x0A, 0x18, 0x39)};
    theme->textTheme.headlineSmall = TextStyle{QString(), 600, 16, 1.5, QColor(0x3B, 0x46, 0x60)};
    // This style leaves its last value unset where the other text styles carry a colour.
    theme->textTheme.labelLarge = TextStyle{QString(), 500, 14, 1.43, std::nullopt};
    theme->textTheme.titleMedium = TextStyle{QString(), 500, 16, 1.5, Qt::black};
    theme->textTheme.bodyMedium = TextStyle{QString(), 400, 14, 1.43, Qt::black};
    theme->textTheme.bodySmall = TextStyle{QString(), 400, 12, 1.33, Qt::black};
    theme->elevatedButton = EngineTheme::ElevatedButtonStyle{
        .background = QColor(0x78, 0x27, 0xFF),
        .foreground = Qt::white,
        .text = TextStyle{QString(), 700, 18, std::nullopt, Qt::white},
        .elevation = 4,
        .radius = 30};
    theme->helperStyle = TextStyle{QString(), 400, 12, 1.33, QColor(0x3A, 0x3A, 0x3A)};
    return theme;
}

// One open form's surroundings: a window widget holding the elements in a column, the form's
// container, scheduler and page storage, and the registry.
class ElementFixture : public RegistryFixture {
protected:
    ElementFixture() {
        window = std::make_unique<QWidget>();
        column = new QVBoxLayout(window.get());
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(0);
        // The stretch stays the last item in the column, which build relies on when it picks the
        // place for a new widget.
        column->addStretch(1);
        scheduler.watchWindow(window.get());
    }

    ElementContext contextFor(QSizeF size = kPhonePortrait) {
        return ElementContext(window.get(), size, standInTheme())
            .withFormContainer(&form)
            .withScheduler(&scheduler)
            .withPageStorage(pageStorage);
    }

    // The element read from its JSON text, with the fixture's registry and builders.
    std::shared_ptr<ElementData> read(const QString& json) {
        // The result is dereferenced unchecked, so the text must be JSON that yields a value.
        return ElementData::read(*Serialiser::deSerialize(json, false), registry);
    }

    // Builds the element into the window's column, before the stretch.
    DynamicWidget* build(const QString& json, std::optional<ElementContext> context = {}) {
        return build(read(json), std::move(context));
    }
    DynamicWidget* build(const std::shared_ptr<ElementData>& data,
                         std::optional<ElementContext> context = {}) {
        ElementContext where = context.value_or(contextFor());
        views.push_back(data->builder()->build(where, data));
        // The cast is unchecked: the element's builder must make an ElementWidgetView.
        auto* view = static_cast<ElementWidgetView*>(views.back().get());
        if (view->widget()) {
            // count() - 1 is the index of the stretch, so elements keep their build order. With
            // two elements and the stretch the count is 3, and the third element goes in at index
            // 2.
            column->insertWidget(column->count() - 1, view->widget());
        }
        return view->element();
    }
    // Needs at least one earlier build, and gives null when the last view has no widget.
    QWidget* lastView() const {
        return static_cast<ElementWidgetView*>(views.back().get())->widget();
    }

    // Delivers change events and runs the refreshes they ask for, until nothing is left.
    void settle() {
        // A refresh may cause new events, hence the rounds. Their fixed number ends the loop even
        // if elements keep refreshing each other, and the call after it delivers what the last
        // flush posted.
        for (int round = 0; round < 8; ++round) {
            deliverEvents();
            scheduler.flush();
        }
        deliverEvents();
    }

    Value stored(const QString& key) const { return registry->getValue(key); }

    // Members are destroyed from last to first: the views go before the window, and both before
    // the scheduler and form that the contexts were given pointers to. Keep this order when adding
    // members.
    FormContainer form;
    RefreshScheduler scheduler;
    std::shared_ptr<PageStorage> pageStorage = std::make_shared<PageStorage>();
    std::unique_ptr<QWidget> window;
    // Owned by the window, whose layout it is.
    QVBoxLayout* column;
    std::vector<std::unique_ptr<ElementView>> views;
};

}  // namespace quillmere::testing
