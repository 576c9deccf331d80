/*
 * Takes the user's chosen files from the picker into a question's media folder and answer list.
 * The run coroutine picks the files, shows a modal card, hands them to copyFiles and then closes
 * the card or reports failures. Each file passes through copyOne, which turns an exception into a
 * false result so that the loop continues. Widgets may disappear during a wait, so they are held
 * in QPointers and tested again afterwards.
 */
#include "quillmere/src/custom_widgets/media/media_file_upload.h"

#include <QCoroTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/custom_widgets/i_file_picker.h"
#include "quillmere/src/custom_widgets/media/media_answer_list.h"
#include "quillmere/src/custom_widgets/media/upload_progress_dialog.h"
#include "quillmere/src/custom_widgets/media/whole_file_copy.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

QString MediaFileUpload::failureText(const QStringList& failed) {
    QStringList names;
    for (const QString& file : failed) {
        names << QFileInfo(file).fileName();
    }
    return QStringLiteral("These files could not be added:\n") + names.join(QLatin1Char('\n'));
}

QCoro::Task<bool> MediaFileUpload::copyOne(std::shared_ptr<OvJsonWidgetRegistry> registry,
                                           QString key, QString file, NewItem newItem) {
    QString target;
    bool copied = false;
    try {
        const DateTime createdDate = registry->clock()();
        const QString jobId = QString::number(registry->jobId());
        const std::shared_ptr<IFilePathManager> manager = registry->filePathManager();
        // The item is built first because its map names the file to write; that target is checked
        // against the job's folder before the copy starts.
        ValueMap item = co_await newItem(createdDate, manager, jobId);
        const Value* path = item.find(QStringLiteral("path"));
        target = path && path->asText() ? *path->asText() : QString();
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(manager, jobId);
        guard.check(target);
        if (QFileInfo(file).size() <= 0) {
            throw std::runtime_error("The chosen file is empty or cannot be read");
        }
        co_await copyFileWholeOffThread(file, target);
        // Set only once the copy has returned. If an earlier step throws, the target is left
        // alone, as it may not be this upload's file.
        copied = true;
        co_await QCoro::sleepFor(kPauseAfterCopy);
        // Appending comes last, so the list does not name a file before it is complete. If the
        // stored answer is not a list this throws, and the copied file is removed below.
        MediaAnswerList::append(*registry, key, std::move(item));
        co_return true;
    } catch (const std::exception& error) {
        qWarning().noquote() << "Not added:" << file << error.what();
    }
    // Only a file this upload wrote is removed.
    if (copied && !target.isEmpty()) {
        QFile::remove(target);
    }
    co_return false;
}

QCoro::Task<MediaFileUpload::Outcome> MediaFileUpload::copyFiles(
    std::shared_ptr<OvJsonWidgetRegistry> registry, QString key, QStringList files,
    NewItem newItem) {
    Outcome outcome;
    // Each copy is awaited before the next begins, which keeps the answers in the chosen order.
    // With three files and the second failing, added is 2 and failed holds one path.
    for (const QString& file : files) {
        if (co_await copyOne(registry, key, file, newItem)) {
            ++outcome.added;
        } else {
            outcome.failed << file;
        }
    }
    co_return outcome;
}

QCoro::Task<void> MediaFileUpload::closeLater(QPointer<QWidget> host, QPointer<QWidget> card,
                                              std::chrono::milliseconds linger) {
    co_await QCoro::sleepFor(linger);
    // Host or card may have been destroyed during the wait; then there is nothing left to close.
    if (auto* shown = qobject_cast<PageHost*>(host.data()); shown && card) {
        shown->pop(card);
    }
}

QCoro::Task<std::optional<MediaFileUpload::Outcome>> MediaFileUpload::run(
    QPointer<QWidget> element, std::shared_ptr<IFilePicker> picker, Request request) {
    std::optional<Outcome> outcome;
    if (!element || !picker) {
        co_return outcome;
    }
    FilePickerRequest asked;
    asked.extensions = request.extensions;
    asked.allowMultiple = true;
    const QStringList files = co_await picker->pickFiles(element, std::move(asked));
    // The element may have been destroyed while the picker was open; nothing is copied then.
    if (files.isEmpty() || !element) {
        co_return outcome;
    }
    // The host outlives the element: the card is closed through it whatever the element does.
    QPointer<PageHost> host = PageHost::of(element);
    QPointer<QWidget> card = new UploadProgressDialog(*request.theme);
    host->showDialog(card, false);
    outcome = co_await copyFiles(request.registry, request.key, files, request.newItem);
    // The copies go on without the element, but its callback must not run once it is gone.
    if (element && request.onCopied) {
        request.onCopied();
    }
    if (outcome->failed.isEmpty()) {
        // The task is not awaited, so the caller gets the outcome at once while the card lingers.
        static_cast<void>(closeLater(host.data(), card, request.progressLinger));
        co_return outcome;
    }
    // With failures the card goes immediately, so that the alert does not appear alongside it.
    if (host && card) {
        host->pop(card);
    }
    if (host) {
        AlertDialogCard::Fields alert;
        alert.title = QStringLiteral("Error");
        alert.content = failureText(outcome->failed);
        alert.actions.push_back(QStringLiteral("OK"));
        co_await AlertDialogCard::showAndWait(host, std::move(alert), *request.theme);
    }
    co_return outcome;
}

}  // namespace quillmere
