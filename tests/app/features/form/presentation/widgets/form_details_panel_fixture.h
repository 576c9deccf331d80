/*
 * Builds the world the forms page needs and takes it down again. SetUp() registers the services in
 * the locator, resolves the form actions from it and provides the same instance to a root widget,
 * so that a test and the widgets watch one state. A test then writes its rows, calls open() to
 * generate the forms and show their page, and drives the page with click(), which settles pending
 * work after each press. TearDown() closes dialogs and frees the page and the root before the base
 * fixture is torn down.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/form/presentation/widgets/form_details_container.h"
#include "features/form/presentation/widgets/form_details_root_container.h"
#include "features/form/support/job_forms_fixture.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/services/i_job_service.h"

namespace tarnwell::testing {

// A job's forms on a real encrypted file, opened through the locator's real form actions, and
// their page's body shown in a root view that provides those form actions, as the home screen
// does.
class FormDetailsPanelFixture : public JobFormsFixture {
protected:
    static constexpr std::int64_t kExtraDefinition = 900;
    static inline const QString kExtraKey = QStringLiteral("extra");

    void SetUp() override {
        JobFormsFixture::SetUp();
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<IJobService>(jobService_);
        jobList_ = std::make_shared<JobListCubit>(jobService_);
        sl().registerSingleton<JobListCubit>(jobList_);
        sl().registerLazySingleton<ActionableDetailsWidgetNotifier>(
            [] { return std::make_shared<ActionableDetailsWidgetNotifier>(); });
        formActions_ = sl().get<FormActionCubit>();
        root_ = std::make_unique<QWidget>();
        auto* blocs = new TopLevelBlocs(root_.get());
        blocs->provide<FormActionCubit>(formActions_);
        new QVBoxLayout(root_.get());
        root_->resize(400, 800);
        root_->show();
        HomeScaffoldKey::set(root_.get());
        QObject::connect(jobList_.get(), &StateHolderBase::stateChanged, [this] {
            // Only this kind of state counts; other changes of the list leave the number alone.
            if (jobList_->state().kind() == JobListState::Kind::itemRefresh) {
                ++jobListRefreshes_;
            }
        });
    }
    void TearDown() override {
        // openDialogs() returns a list of its own, so rejecting a dialog cannot disturb the loop;
        // it has to run while root_ still exists.
        for (QDialog* dialog : openDialogs()) {
            dialog->reject();
        }
        HomeScaffoldKey::set(nullptr);
        page_.reset();
        root_.reset();
        // Deletions deferred by the page and the root are delivered now, while the base fixture is
        // still set up.
        settleAll();
        DetailsWidgetStateManagerRegistry::reset();
        JobFormsFixture::TearDown();
        AppAssets::setFolder(QString());
    }

    // The job's own form lists the keys of the parts that may be added.
    static void offerParts(const QStringList& keys) {
        // Joins one object per key: a and b give {"partKey":"a"},{"partKey":"b"}, and no keys give
        // an empty list. The keys go in unescaped, so they must not hold quotes or backslashes.
        QString parts;
        for (const QString& key : keys) {
            parts += (parts.isEmpty() ? "" : ",") + QStringLiteral(R"({"partKey":"%1"})").arg(key);
        }
        const QString definition =
            QStringLiteral(
                R"({"type":"dynamic_form","id":"drain","args":{"additionalParts":[%1],"children":[)"
                R"({"type":"input_question","id":"site_name","args":{"caption":"Site name"}}]}})")
                .arg(parts);
        // An UPDATE changes nothing when the row is missing, so the form must be stored already.
        finish(db().execute(QStringLiteral("UPDATE form_schema SET definition = ? WHERE id = ?"),
                            {SqlValue(definition), SqlValue(kForm)}));
    }
    static void completeJob() {
        finish(db().execute(
            QStringLiteral("UPDATE job_schema SET job_lifecycle_status = 'completed' WHERE id = ?"),
            {SqlValue(kJob)}));
    }
    // Adds a part of the adhoc definition through the form actions, as "Add" does.
    void addPart() {
        // The id and key match those a test passes to insertAdhocForm(), so the part belongs to
        // that stored definition.
        AdhocFormModel extra;
        extra.id = kExtraDefinition;
        extra.name = QStringLiteral("Extra");
        extra.adhocFormKey = kExtraKey;
        extra.orvaleDefinition = kDefinition;
        finish(formActions_->createFormPart(extra, kJob, kForm));
    }

    // Opens the job's forms and shows their page's body.
    FormDetailsContainer* open() {
        // Engines left from an earlier generation are dropped first, so the page opens on what is
        // stored now.
        FormEngineManager::clearAll();
        finish(formActions_->generateForm(kJob));
        const auto* generated = std::get_if<FormGeneratedSuccessState>(&formActions_->state());
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is returned below.
        EXPECT_NE(generated, nullptr);
        if (generated == nullptr) {
            return nullptr;
        }
        return show(std::make_shared<FormDetailsRootContainer>(generated->formBuilderModels));
    }
    FormDetailsContainer* show(std::shared_ptr<FormDetailsRootContainer> page) {
        page_ = std::move(page);
        page_->initRootContainer(root_.get(), new JobFormCloseButton({}), host_);
        auto* body = qobject_cast<FormDetailsContainer*>(page_->detailsContainer());
        EXPECT_NE(body, nullptr);
        if (body != nullptr) {
            root_->layout()->addWidget(body);
            body->show();
        }
        settleAll();
        return body;
    }
    void settleAll() {
        for (int round = 0; round < 4; ++round) {
            settle();
            // Ordinary event processing leaves deferred deletions waiting, so they are sent by
            // hand; the rounds repeat because either step can post more work.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settleAll();
    }
    QList<QDialog*> openDialogs() const {
        QList<QDialog*> open;
        if (root_) {
            for (QDialog* dialog : root_->findChildren<QDialog*>()) {
                if (dialog->isVisible()) {
                    open.push_back(dialog);
                }
            }
        }
        return open;
    }
    static QList<std::int64_t> partIdsOf(const FormDetailsContainer& body) {
        QList<std::int64_t> ids;
        for (const FormBuilderModel& model : body.shownModels()) {
            ids.push_back(model.jobFormPartId);
        }
        return ids;
    }
    // The site question's answer in the part's open engine, as typing it leaves it.
    static void answer(std::int64_t partId, const QString& text) {
        // Writes into the engine's registry without touching a field; the part must be open, and
        // site_name is the question's id in the form's definition.
        engineOf(partId)->registry()->setValue(QStringLiteral("site_name"), quillmere::Value(text));
    }
    static QPushButton* buttonOf(QDialog* dialog, const QString& name) {
        // A null dialog gives a null button, which click() then reports as a failure.
        return dialog != nullptr ? dialog->findChild<QPushButton*>(name) : nullptr;
    }

    std::shared_ptr<FormActionCubit> formActions_;
    std::shared_ptr<JobListCubit> jobList_;
    int jobListRefreshes_ = 0;
    std::unique_ptr<QWidget> root_;
    std::shared_ptr<DrawerWidget> host_ = std::make_shared<DrawerWidget>();
    std::shared_ptr<FormDetailsRootContainer> page_;
};

}  // namespace tarnwell::testing
