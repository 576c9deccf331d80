#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

#include "quillmere/src/custom_widgets/media/action_bar_slot.h"
#include "quillmere/src/registry/registry_field.h"

class QVBoxLayout;

namespace quillmere {

class ActionBar;
class CustomIconButton;
class PaintingCanvas;
class PaintingController;
class SignaturePadArea;
class SmallElevatedButton;
struct EngineTheme;

// The full-window signature pad of a signature question. "Done" renders the drawing on white at
// the pad's laid-out size (turned by 270 degrees when the pad is narrower than high), writes it
// as a JPEG in the job's signature folder, and only then replaces the question's answer, deleting
// the previous signature's file when it lies in the job's media folder. "Cancel" and the back
// request leave the answer as it was. A save that fails leaves the answer and the pad as they
// were.
class CaptureSignatureScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kTabletBarHeight = 100;
    static constexpr double kBarHeight = 72;
    static constexpr double kStrokeWidth = 5;
    static inline const QColor kCancelBackground = QColor(0xEE, 0xEE, 0xEE);
    static inline const QColor kDoneDisabled = QColor(0xBD, 0xBD, 0xBD);

    CaptureSignatureScreen(RegistryField field, std::shared_ptr<const EngineTheme> theme,
                           QWidget* parent = nullptr);
    ~CaptureSignatureScreen() override;

    PaintingController* controller() const { return controller_; }
    PaintingCanvas* canvas() const { return canvas_; }
    SignaturePadArea* pad() const { return pad_; }
    // The pad's size as last laid out.
    QSize imageSize() const { return imageSize_; }
    SmallElevatedButton* cancelButton() const { return cancel_; }
    SmallElevatedButton* doneButton() const { return done_; }
    CustomIconButton* clearButton() const { return clear_; }

    // Logs the cleared signature and removes every stroke.
    void clear();
    // Writes the drawing and the answer, then closes; true when saved.
    [[nodiscard]] QCoro::Task<bool> save(QSize size, bool rotate);

signals:
    // Before the pad closes after a save.
    void saveFinished(bool saved);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildBar();
    void leave();
    void onDone();

    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    PaintingController* controller_;
    PaintingCanvas* canvas_;
    SignaturePadArea* pad_;
    QVBoxLayout* column_;
    ActionBarSlot barSlot_;
    SmallElevatedButton* cancel_ = nullptr;
    SmallElevatedButton* done_ = nullptr;
    CustomIconButton* clear_ = nullptr;
    QSize imageSize_;
    bool saving_ = false;
};

}  // namespace quillmere
