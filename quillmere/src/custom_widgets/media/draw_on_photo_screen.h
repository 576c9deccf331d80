#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/custom_widgets/media/action_bar_slot.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QVBoxLayout;

namespace quillmere {

class ActionBar;
class AspectRatioFrame;
class CustomIconButton;
class PaintingCanvas;
class PaintingController;
class PenToolsPanel;
class SaveProgressDialog;
class SmallElevatedButton;
struct EngineTheme;

// A full-window page on which the user draws free-hand over one photo of a photo question and
// keeps the result as a new photo beside it: the source file is never changed. "Done" renders
// the drawing at the photo's own pixel size, writes it as a JPEG of quality 100 without EXIF
// data (neither the source's position nor its caption), appends the copy's map to the question's
// list and closes with the new PhotoItem. Leaving with anything to undo or redo asks first. A
// photo that does not decode (or lies outside the job's media folder) shows no drawing area.
// A save that fails keeps the page open with its strokes and tells the user why.
class DrawOnPhotoScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static constexpr double kBarHeight = 72;
    static constexpr double kStrokeWidth = 5;
    static inline const QColor kStrokeColor = QColor(0xE6, 0x00, 0x60);
    static inline const QColor kCancelBackground = QColor(0xEE, 0xEE, 0xEE);
    static inline const QColor kDoneDisabled = QColor(0xBD, 0xBD, 0xBD);
    static constexpr int kJpegQuality = 100;

    // Renders the drawing at the photo's pixel size; a null image when there is no pixel data.
    using Renderer = std::function<QImage(PaintingController&)>;

    DrawOnPhotoScreen(PhotoItem photo, RegistryField field,
                      std::shared_ptr<const EngineTheme> theme, QWidget* parent = nullptr);
    ~DrawOnPhotoScreen() override;

    // Shows the page on the page host of the context's window and waits: the drawn-on copy after
    // a save, none otherwise.
    [[nodiscard]] static QCoro::Task<std::optional<PhotoItem>> open(
        QWidget* context, PhotoItem photo, RegistryField field,
        std::shared_ptr<const EngineTheme> theme);

    PaintingController* controller() const { return controller_; }
    PaintingCanvas* canvas() const { return canvas_; }
    PenToolsPanel* toolsPanel() const { return tools_; }
    bool isDrawingAreaShown() const;
    // The photo could not be shown: it did not decode or lies outside the job's media folder.
    bool hasDecodingFailed() const { return decodingFailed_; }
    const std::optional<QImage>& backgroundImage() const;
    double progress() const { return progress_; }
    SmallElevatedButton* cancelButton() const { return cancel_; }
    SmallElevatedButton* doneButton() const { return done_; }
    CustomIconButton* undoButton() const { return undo_; }
    CustomIconButton* redoButton() const { return redo_; }
    // Where the drawing is rendered for the save; onto the photo the canvas holds by default.
    void setRenderer(Renderer renderer) { renderer_ = std::move(renderer); }

    // The leave check of "Cancel" and of every attempt to go back.
    [[nodiscard]] QCoro::Task<void> checkIfChanges();
    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;
    bool mayPop() override;

signals:
    // The background is decoded and shown, or the decoding failed (false).
    void backgroundReady(bool decoded);
    void progressChanged(double progress);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QCoro::Task<void> initBackground();
    [[nodiscard]] QCoro::Task<void> saveAndClose();
    // The drawn-on copy, written and appended; throws what fails.
    [[nodiscard]] QCoro::Task<PhotoItem> saveImage();
    bool hasChanges() const;
    void rebuildBar();
    void setProgress(double progress);
    void showDrawingArea(QImage image);
    // The photo without strokes under the canvas again, after a render drew them onto it.
    [[nodiscard]] QCoro::Task<void> restorePhoto();

    PhotoItem photo_;
    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    PaintingController* controller_;
    PaintingCanvas* canvas_;
    PenToolsPanel* tools_;
    QVBoxLayout* column_;
    ActionBarSlot barSlot_;
    QWidget* waitingArea_;
    AspectRatioFrame* drawingArea_ = nullptr;
    SmallElevatedButton* cancel_ = nullptr;
    SmallElevatedButton* done_ = nullptr;
    CustomIconButton* undo_ = nullptr;
    CustomIconButton* redo_ = nullptr;
    QPointer<SaveProgressDialog> progressDialog_;
    Renderer renderer_;
    double progress_ = 0;
    bool decodingFailed_ = false;
    bool asking_ = false;
    bool saving_ = false;
};

}  // namespace quillmere
