#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QFrame;
class QLineEdit;

namespace quillmere {

class ActionBar;
class ProgressRing;
class CustomIconButton;
class FittedImageView;
class IExifService;
struct EngineTheme;

// A full-window page that edits one photo's caption, which lives only in the photo file as its
// EXIF ImageDescription: the question's answer is never touched. The back button writes the
// field's text (changed or not, empty included) and closes once the write succeeds; a failed
// write keeps the page open with the text. A photo whose attributes cannot be read shows a
// disabled empty field and back closes without writing; after a failed write the system back
// request closes without writing as well.
class PhotoMetadataEditorScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static constexpr int kMaxCaptionLength = 5000;
    static constexpr double kTabletBarHeight = 100;
    static constexpr double kBarHeight = 52;
    static inline const QString kCaptionKey = QStringLiteral("ImageDescription");
    static inline const QString kHint = QStringLiteral("Add a Caption...");

    // Without an EXIF service the engine's own is used.
    PhotoMetadataEditorScreen(PhotoItem photo, RegistryField field,
                              std::shared_ptr<const EngineTheme> theme,
                              std::shared_ptr<IExifService> exif = nullptr,
                              QWidget* parent = nullptr);
    ~PhotoMetadataEditorScreen() override;

    // Shows the page on the page host of the context's window; nothing waits for it.
    static void open(QWidget* context, PhotoItem photo, RegistryField field,
                     std::shared_ptr<const EngineTheme> theme);

    bool isReading() const { return reading_; }
    bool hasReadFailed() const { return readFailed_; }
    bool hasWriteFailed() const { return writeFailed_; }
    QLineEdit* captionField() const { return field_; }
    CustomIconButton* backButton() const { return back_; }
    FittedImageView* photoView() const { return photoView_; }
    QFrame* captionPanel() const { return panel_; }

    // The back button: writes the caption and closes on success.
    [[nodiscard]] QCoro::Task<void> save();
    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;

signals:
    void metadataRead(bool read);
    void saveFinished(bool written);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QCoro::Task<void> readMetadata();
    [[nodiscard]] QCoro::Task<std::optional<MediaPathGuard>> mediaGuard();
    void showEditor(const QString& caption);
    void rebuildBar();
    void layOut();
    void leave();

    PhotoItem photo_;
    RegistryField registryField_;
    std::shared_ptr<const EngineTheme> theme_;
    std::shared_ptr<IExifService> exif_;
    ProgressRing* busy_;
    QPointer<ActionBar> bar_;
    CustomIconButton* back_ = nullptr;
    FittedImageView* photoView_ = nullptr;
    QFrame* panel_ = nullptr;
    QLineEdit* field_ = nullptr;
    bool reading_ = true;
    bool readFailed_ = false;
    bool writeFailed_ = false;
    bool writing_ = false;
};

}  // namespace quillmere
