#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/value_map.h"

class QWidget;

namespace quillmere {

class IFilePathManager;
class IFilePicker;
class OvJsonWidgetRegistry;
struct EngineTheme;

// Copies files the user chose into a photo or video question: one file after another, each
// copy on a worker, each as a new file of the job's media folder that the question's item kind
// names, its answer map appended to the question's list 100 ms after the copy. A copy that fails
// leaves no file and no map and the next file goes on.
class MediaFileUpload {
public:
    static constexpr std::chrono::milliseconds kPauseAfterCopy{100};
    // How long the progress card stays after the last copy.
    static constexpr std::chrono::milliseconds kPhotoProgressLinger{2000};
    static constexpr std::chrono::milliseconds kVideoProgressLinger{1000};

    // The new answer item of the kind, as its map ("path" the file to write), for a created
    // time. A plain function: it is called across waits.
    using NewItem = QCoro::Task<ValueMap> (*)(DateTime createdDate,
                                              std::shared_ptr<IFilePathManager> filePathManager,
                                              QString jobId);

    struct Outcome {
        int added = 0;
        // The chosen files that were not added, in the dialog's order.
        QStringList failed;
    };

    // What an element asks for.
    struct Request {
        std::shared_ptr<OvJsonWidgetRegistry> registry;
        // The question's full id.
        QString key;
        QStringList extensions;
        NewItem newItem = nullptr;
        std::shared_ptr<const EngineTheme> theme;
        // How long the progress card stays once every file is copied.
        std::chrono::milliseconds progressLinger = kPhotoProgressLinger;
        // Run once the last file is copied while the element still exists; the element
        // rebuilds what it shows from the list.
        std::function<void()> onCopied;
    };

    // Copies the files into the question, as above.
    [[nodiscard]] static QCoro::Task<Outcome> copyFiles(
        std::shared_ptr<OvJsonWidgetRegistry> registry, QString key, QStringList files,
        NewItem newItem);

    // The whole upload of an element: the picker (several files, the extensions); nothing more
    // when cancelled. Otherwise the modal progress card while the files are copied, onCopied,
    // then the card closes (the request's linger later, or at once when some files failed, after
    // which the "Error" alert names them). The card closes whatever became of the element. None
    // when nothing was chosen.
    [[nodiscard]] static QCoro::Task<std::optional<Outcome>> run(
        QPointer<QWidget> element, std::shared_ptr<IFilePicker> picker, Request request);

    // The alert text naming the files that were not added.
    static QString failureText(const QStringList& failed);

private:
    [[nodiscard]] static QCoro::Task<bool> copyOne(std::shared_ptr<OvJsonWidgetRegistry> registry,
                                                   QString key, QString file, NewItem newItem);
    [[nodiscard]] static QCoro::Task<void> closeLater(QPointer<QWidget> host,
                                                      QPointer<QWidget> card,
                                                      std::chrono::milliseconds linger);
};

}  // namespace quillmere
