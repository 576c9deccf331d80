/*
 * Builds a framed column of rows and adds a tappable pencil beside the first one. A tap looks up
 * the FormActionCubit from the pencil's place in the widget tree and starts a detached coroutine
 * with the stored form, key and job.
 */
#include "request_for_change_section_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/figma/info_icons.h"
#include "core/presentation/widgets/figma/section_box_frame.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

namespace {

// Keeps the holder alive while it works.
QCoro::Task<void> askForRequestForChangeForm(std::shared_ptr<FormActionCubit> formActions,
                                             std::int64_t formId, QString sharedDefinitionKey,
                                             std::int64_t jobId) {
    // The parameters are taken by value, so they live in the coroutine frame across the suspension
    // and need neither the box nor the view.
    co_await formActions->requestForChangeForm(formId, std::move(sharedDefinitionKey), jobId);
}

}  // namespace

// The view is used only for the lookup, before the task starts. If no cubit is found, the tap ends
// with a warning in the log.
void RequestForChangeSectionBox::requestForChange(QWidget* view) const {
    std::shared_ptr<FormActionCubit> formActions = TopLevelBlocs::find<FormActionCubit>(view);
    if (formActions == nullptr) {
        qWarning("No form actions above the request-for-change box");
        return;
    }
    runDetached(
        askForRequestForChangeForm(std::move(formActions), formId_, sharedDefinitionKey_, jobId_));
}

QWidget* RequestForChangeSectionBox::build(const QWidget* context) const {
    auto* frame = new SectionBoxFrame(context);
    frame->setObjectName(QStringLiteral("requestForChangeSectionBox"));
    QList<QWidget*> rows = buildRows(context);
    // With no rows there is nothing to hang the pencil on, so the frame is built without it.
    if (!rows.isEmpty()) {
        auto* first = new QWidget;
        first->setObjectName(QStringLiteral("requestForChangeFirstRow"));
        auto* line = new QHBoxLayout(first);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        // Stretch 1 gives the row all the spare width, while the pencil with stretch 0 keeps its
        // own size at the top right.
        line->addWidget(rows.first(), 1);
        auto* pencil = new quillmere::TappableWidget;
        pencil->setObjectName(QStringLiteral("requestForChangePencil"));
        auto* pencilLayout = new QHBoxLayout(pencil);
        pencilLayout->setContentsMargins(0, 0, 0, 0);
        const int size = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 14, 20));
        pencilLayout->addWidget(InfoIcons::picture(InfoIcons::kEditPencil, size));
        line->addWidget(pencil, 0, Qt::AlignTop);
        // The wrapper replaces the row in the list only after the row has been moved into it;
        // swapped earlier, rows.first() would be the wrapper itself.
        rows.first() = first;
        // The lambda keeps a copy because this object may be gone by the time of a tap. With the
        // pencil as context, the connection ends when the pencil is destroyed.
        const RequestForChangeSectionBox box = *this;
        QObject::connect(pencil, &quillmere::TappableWidget::tapped, pencil,
                         [box, pencil] { box.requestForChange(pencil); });
    }
    // Padding is applied after the swap, so the first row and its pencil are spaced as one entry.
    addColumnEntries(frame->column(), getPaddingElementContentList(rows));
    return frame;
}

}  // namespace tarnwell
