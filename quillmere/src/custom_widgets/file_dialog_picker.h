#pragma once

#include <QPointer>

#include "quillmere/src/custom_widgets/i_file_picker.h"

class QFileDialog;

namespace quillmere {

// The file-open dialog drawn with Qt's own widgets rather than the desktop's, so it looks the
// same everywhere and can be driven like any other window. Window-modal over the parent.
class FileDialogPicker final : public IFilePicker {
public:
    [[nodiscard]] QCoro::Task<QStringList> pickFiles(QWidget* parent,
                                                     FilePickerRequest request) override;

    // The name filter of the extensions: "Files (*.bmp *.gif)"; empty for every file.
    static QString nameFilterOf(const QStringList& extensions);
    // The dialog open now, null without one.
    static QFileDialog* openDialog();

private:
    static inline QPointer<QFileDialog> open_;
};

}  // namespace quillmere
