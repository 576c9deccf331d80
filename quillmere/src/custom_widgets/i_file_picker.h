#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

class QWidget;

namespace quillmere {

// What the user is asked to choose in the system's file-open dialog.
struct FilePickerRequest {
    // Extensions without the dot ("jpg", "png"); empty allows every file.
    QStringList extensions;
    bool allowMultiple = false;
    // The dialog's title; empty leaves the platform's own.
    QString title;
};

// The system's file-open dialog, which the host implements on its platform. The engine finds it
// through EngineServices.
class IFilePicker {
public:
    virtual ~IFilePicker() = default;

    // Opens the dialog over the parent's window and waits: the chosen files' full paths in the
    // dialog's order, empty when it was cancelled.
    [[nodiscard]] virtual QCoro::Task<QStringList> pickFiles(QWidget* parent,
                                                             FilePickerRequest request) = 0;
};

}  // namespace quillmere
