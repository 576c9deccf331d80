/*
 * Asks for files in a Qt dialog within a coroutine: pickFiles() sets the dialog up, opens it
 * without blocking, waits for its finished signal and returns the selection. The static open_
 * pointer exposes the latest dialog to openDialog().
 */
#include "quillmere/src/custom_widgets/file_dialog_picker.h"

#include <QCoroSignal>
#include <QFileDialog>

namespace quillmere {

QString FileDialogPicker::nameFilterOf(const QStringList& extensions) {
    if (extensions.isEmpty()) {
        return {};
    }
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns << QStringLiteral("*.") + extension;
    }
    return QStringLiteral("Files (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QFileDialog* FileDialogPicker::openDialog() {
    return open_.data();
}

QCoro::Task<QStringList> FileDialogPicker::pickFiles(QWidget* parent, FilePickerRequest request) {
    // The parent's window owns the dialog and may delete it during the wait; the guarded pointer
    // then turns null and the result is an empty list.
    QPointer<QFileDialog> dialog = new QFileDialog(parent ? parent->window() : nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(request.allowMultiple ? QFileDialog::ExistingFiles
                                              : QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.title.isEmpty()) {
        dialog->setWindowTitle(request.title);
    }
    if (const QString filter = nameFilterOf(request.extensions); !filter.isEmpty()) {
        dialog->setNameFilter(filter);
    }
    // Needs no reset: the guarded pointer clears itself when the deferred delete below takes
    // effect.
    open_ = dialog;
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    QStringList chosen;
    if (dialog && result == QDialog::Accepted) {
        chosen = dialog->selectedFiles();
    }
    // Kept until here: the choice is read from it after it closed.
    if (dialog) {
        dialog->deleteLater();
    }
    co_return chosen;
}

}  // namespace quillmere
