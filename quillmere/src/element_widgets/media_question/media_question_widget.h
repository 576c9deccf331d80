#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/custom_widgets/media/media_file_upload.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"

namespace quillmere {

class InputDecorator;
class PageHost;
class PhotoCameraButton;
class PhotoQuestionBody;
class PhotoUploadBox;

// What the photo and the video question share: an answer that is a list of media maps, an
// input row with "Upload", the count and the camera button, and the thumbnails below it. The
// camera screen, the accepted file extensions, the map of an uploaded file and the thumbnails
// themselves are each question's own.
class MediaQuestionWidget : public InputQuestionWidgetState<Value> {
    Q_OBJECT

public:
    static constexpr double kErrorPadding = 12;

    using InputQuestionWidgetState::InputQuestionWidgetState;
    ~MediaQuestionWidget() override;

    // The number of maps in the value's list; 0 without a list.
    static int mediaCount(const Value& value);

    // The parts shown; each null until built.
    PhotoUploadBox* uploadBox() const;
    InputDecorator* inputDecorator() const;
    double measuredBoxHeight() const { return measuredHeight_; }
    bool isFocused() const { return focused_; }
    // Known once the job's media folder has been asked for.
    const std::optional<MediaPathGuard>& guard() const { return guard_; }

    // Drops the thumbnails: the next build makes them again.
    void clearThumbnail();
    // The camera and the upload; nothing when read-only.
    [[nodiscard]] QCoro::Task<void> openCamera();
    [[nodiscard]] QCoro::Task<void> upload();

    // How long the upload's progress card stays after the last copy.
    virtual std::chrono::milliseconds uploadProgressLinger() const = 0;

signals:
    // After an upload has copied its files, with how many were added.
    void uploadFinished(int added);

protected:
    void setUp() override;
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<Value>* field) override;
    std::optional<Value> fromPresetValue(const Value&) const override { return std::nullopt; }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Set once on a body just made, before it is wired up.
    virtual void prepareNewBody(PhotoQuestionBody&) {}
    // Shows, keeps or drops the thumbnails below the input row.
    virtual void buildThumbnailWidget(PhotoQuestionBody& body) = 0;
    // An event of the body other than the box's resize.
    virtual void bodyEvent(PhotoQuestionBody& body, QEvent* event) = 0;
    virtual QWidget* newCameraScreen() = 0;
    virtual QStringList uploadExtensions() const = 0;
    virtual MediaFileUpload::NewItem uploadedItem() const = 0;

    PhotoQuestionBody* body() const;
    PhotoCameraButton* bodyCameraButton() const;
    QWidget* thumbnails() const { return thumbnails_; }
    void setThumbnails(PhotoQuestionBody& body, QWidget* thumbnails);
    void rebuildAfterReturn();
    // Pushes the page on the host, waits for it, then rebuilds.
    [[nodiscard]] static QCoro::Task<void> showPageThenRebuild(QPointer<MediaQuestionWidget> self,
                                                               PageHost* host, QWidget* page);

private:
    [[nodiscard]] static QCoro::Task<void> loadGuard(QPointer<MediaQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runCamera(QPointer<MediaQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runUpload(QPointer<MediaQuestionWidget> self);

    void followBoxHeight();

    std::optional<MediaPathGuard> guard_;
    QPointer<QWidget> thumbnails_;
    double measuredHeight_ = 0;
    bool focused_ = false;
};

}  // namespace quillmere
