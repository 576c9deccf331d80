/*
 * Runs a location's request for change from the press to the opened forms page. press() decodes
 * the edit-location key and starts the request on the shared FormActionCubit without waiting for
 * it. The outcome comes back separately, as a state passed by the ShownStateFollower to reactTo(),
 * which shows the error or has openFormsPage() load the page into the host. The close button made
 * there undoes the opening.
 */
#include "request_an_update_action_button.h"

#include <QDebug>
#include <limits>
#include "forms_page_opener.h"
#include "shown_state_follower.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/utils/json.h"
#include "core/utils/service_locator.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/presentation/cubit/form_action_cubit.h"

namespace tarnwell {

namespace {

// Accepts integers that fit a signed 64-bit id: 12 gives 12, while 12.5 and the text "12" give
// none.
std::optional<std::int64_t> requestFormIdOf(const Json& value) {
    // Tested first because is_number_integer() is true for unsigned values too.
    // 9223372036854775808, one above the signed maximum, is turned away here instead of wrapping
    // to a negative id.
    if (value.is_number_unsigned()) {
        const auto id = value.get<std::uint64_t>();
        if (id > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return std::int64_t(id);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// Closes the forms page in its host and forgets the page under it, which the back button
// would otherwise show again.
ICloseButton::OnPressed closingFormsPage(const std::shared_ptr<IDetailsWidget>& host,
                                         QPointer<QWidget> pageContext, RootContainerType type) {
    // The host is held weakly: it shows the page that takes this close button, so a shared pointer
    // could keep them alive in a circle.
    return [weakHost = std::weak_ptr<IDetailsWidget>(host), pageContext, type](QWidget* context) {
        const std::shared_ptr<IDetailsWidget> shown = weakHost.lock();
        if (!shown) {
            return;
        }
        // The location page's context may be deleted while the forms are open; the context passed
        // with the press then stands in.
        QWidget* where = pageContext ? pageContext.data() : context;
        runDetached(where, shown->closeWithTypeChecking(where, type), [](bool) {});
        IDetailsWidget::popBackableAndVisistedRootContainer();
    };
}

}  // namespace

std::optional<EditLocationFormReference> EditLocationFormReference::decode(
    const QString& sharedDefinitionKey) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in none.
    const Json key = Json::parse(sharedDefinitionKey.toStdString(), nullptr, false);
    if (!key.is_object()) {
        return std::nullopt;
    }
    const auto formKey = key.find("FormKey");
    const auto formId = key.find("FormId");
    // Both members are required. {"FormKey":"a","FormId":7} gives form id 7 with key "a"; without
    // "FormId" the result is none.
    if (formKey == key.end() || !formKey->is_string() || formId == key.end()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> id = requestFormIdOf(*formId);
    if (!id) {
        return std::nullopt;
    }
    return EditLocationFormReference{*id, QString::fromStdString(formKey->get<std::string>())};
}

RequestAnUpdateActionButton::RequestAnUpdateActionButton(Fields fields)
    : RequestAnUpdateActionButton(std::move(fields), std::nullopt) {
}

RequestAnUpdateActionButton::RequestAnUpdateActionButton(Fields fields,
                                                         std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)), fields_(std::move(fields)) {
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::primary)),
            &ActionButtonLook::clicked, this, &RequestAnUpdateActionButton::press);
    new ShownStateFollower(
        this, [](const QWidget* view) { return TopLevelBlocs::find<FormActionCubit>(view); },
        [this](const std::shared_ptr<StateHolderBase>& holder) {
            // The cast relies on the finder above looking up a FormActionCubit and nothing else.
            reactTo(static_cast<const FormActionCubit&>(*holder));
        });
}

IActionButton* RequestAnUpdateActionButton::clone() const {
    return new RequestAnUpdateActionButton(fields_, kCloneWidgetKey);
}

void RequestAnUpdateActionButton::press() {
    // Cleared before the request starts, so engines made for the new forms are not swept away with
    // the old ones.
    FormEngineManager::clearAll();
    const std::optional<EditLocationFormReference> reference =
        EditLocationFormReference::decode(fields_.editLocationSharedDefinitionKey);
    if (!reference) {
        return;
    }
    const std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(this);
    // Without form actions above the button there is nothing to send the request to, and the press
    // ends quietly.
    if (formActions == nullptr) {
        return;
    }
    // The key is handed on as it came: the form actions look it up among the current
    // instance's own definitions.
    runDetached(formActions->requestForChangeLocation(
        reference->formId, reference->formKey, fields_.jobId, fields_.locationId,
        fields_.locationTypeId, fields_.locationTypeName));
}

void RequestAnUpdateActionButton::reactTo(const FormActionCubit& formActions) {
    FormsPageOpener::answerGeneration(
        this, formActions.state(),
        [this](const FormGeneratedSuccessState& generated) { openFormsPage(generated); });
}

void RequestAnUpdateActionButton::openFormsPage(const FormGeneratedSuccessState& generated) {
    const std::shared_ptr<IDetailsWidget>& host = fields_.detailsWidget;
    // The request may carry no host; generated forms then open nothing.
    if (host == nullptr) {
        return;
    }
    const std::shared_ptr<RootContainer> formsPage = FormsPageOpener::makeFormsPage(generated);
    if (formsPage == nullptr) {
        return;
    }
    // Made after the null checks, because the button has no owner until openInPlace() hands it to
    // the page.
    auto* closeButton =
        new JobFormCloseButton(closingFormsPage(host, fields_.pageContext, formsPage->type()));
    FormsPageOpener::openInPlace(this, host, formsPage, closeButton);
}

}  // namespace tarnwell
