/*
 * Gives a form demo test a fresh service locator, cleared form engines and one demo state holder,
 * which the window offers to the pages pushed into it. SetUp clears the shared state, fills the
 * locator and only then takes the holder from it. A test calls start(), which sends prepare and
 * perform through send(), reads the state they leave and pushes a page only on success. TearDown
 * goes the other way: pages first, the locator last.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "core/config/map_constants.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/utils/service_locator.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form_demo/presentation/bloc/form_demo_bloc.h"
#include "features/form_demo/presentation/pages/form_demo_builder_page.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "service_locator_functions.h"
#include "support/stored_registration.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// The form demo over the real forms engine and the built demo assets, with the registration
// the engine's file paths need, and a window whose views find a demo state holder.
class FormDemoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registration_.isValid());
        sl().reset();
        FormEngineManager::clearAll();
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        injectDynamicFormServiceLocator();
        bloc_ = sl().get<FormDemoBloc>();
        blocs_ = new TopLevelBlocs(&window_);
        blocs_->provide<FormDemoBloc>(bloc_);
    }
    void TearDown() override {
        window_.hide();
        for (QWidget* page : host()->pages()) {
            host()->pop(page);
        }
        // Queued calls and deferred deletions of the popped pages run here, while the holder, the
        // engines and the locator still exist.
        settle();
        bloc_.reset();
        FormEngineManager::clearAll();
        AppAssets::setFolder(QString());
        DetailsWidgetStateManagerRegistry::reset();
        sl().reset();
    }

    // Handling one event can post another, so several rounds are run. Deferred deletes are sent by
    // name because processEvents() does not deliver them outside a running event loop. This is a
    // fixed amount of pumping, not a wait for slow work; send() does the waiting.
    static void settle() {
        for (int round = 0; round < 6; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Sends the event and lets its handler finish.
    void send(FormDemoEvent event) {
        bloc_->add(std::move(event));
        ASSERT_TRUE(QTest::qWaitFor([this] { return bloc_->runningHandlers() == 0; },
                                    remainingTestWaitMs()));
    }

    // Chooses the demo, starts it and pushes its page when it opened.
    FormDemoBuilderPage* start(const QString& name) {
        send(PrepareFormDemoEvent{name});
        send(PerformFormDemoEvent{});
        // Points into the holder's own state, so it is good only until the next state; the model
        // is handed over before settle() runs more events.
        const auto* success = std::get_if<FormDemoSuccess>(&bloc_->state());
        if (success == nullptr) {
            return nullptr;
        }
        FormDemoBuilderPage* page = FormDemoBuilderPage::route(&window_, success->model.builder);
        settle();
        return page;
    }

    quillmere::PageHost* host() { return quillmere::PageHost::of(&window_); }

    // Members are destroyed in reverse order, so the registration outlives the window and the
    // holder.
    StoredRegistration registration_{7, 3, QStringLiteral("HVDC-PROD")};
    QWidget window_;
    TopLevelBlocs* blocs_ = nullptr;
    std::shared_ptr<FormDemoBloc> bloc_;
};

}  // namespace tarnwell::testing
