#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/models/video_item.h"

namespace quillmere {

class InputDecorator;
class PhotoCameraButton;
class PhotoQuestionBody;
class PhotoUploadBox;
class VideoThumbnailArea;

// "video_question": the answer is a list of video maps, recorded with the video camera or copied
// from chosen video files. The input row shows "Upload" and the count, the video camera button
// beside it; below, every video's thumbnail, newest first, each opening the viewer. Read-only
// questions record and copy nothing but still open the viewer, without delete. Maps that do not
// read as videos, and videos outside the job's media folder, are left out of the thumbnails and
// never read.
class VideoQuestionWidget final : public InputQuestionWidgetState<Value> {
    Q_OBJECT

public:
    static inline const QStringList kVideoExtensions = {
        QStringLiteral("mp4"),  QStringLiteral("mov"), QStringLiteral("m4v"),
        QStringLiteral("3gp"),  QStringLiteral("avi"), QStringLiteral("mkv"),
        QStringLiteral("webm"), QStringLiteral("wmv")};
    static constexpr double kErrorPadding = 12;

    using InputQuestionWidgetState::InputQuestionWidgetState;
    ~VideoQuestionWidget() override;

    // The videos of a stored value that read as videos inside the folder, newest first.
    static std::vector<VideoItem> sortedVideos(const Value& value, const MediaPathGuard& guard);
    // The number of maps in the value's list; 0 without a list.
    static int videoCount(const Value& value);

    PhotoUploadBox* uploadBox() const;
    PhotoCameraButton* captureButton() const;
    InputDecorator* inputDecorator() const;
    VideoThumbnailArea* thumbnailArea() const { return area_; }
    double measuredBoxHeight() const { return measuredHeight_; }
    bool isFocused() const { return focused_; }
    const std::optional<MediaPathGuard>& guard() const { return guard_; }

    // Builds the thumbnails anew from the value for the width.
    void refreshThumbnail(double width);
    [[nodiscard]] QCoro::Task<void> openCamera();
    [[nodiscard]] QCoro::Task<void> upload();
    // Opens the viewer on the video, waits for it, then rebuilds.
    [[nodiscard]] QCoro::Task<void> displayVideo(VideoItem video);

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

private:
    [[nodiscard]] static QCoro::Task<void> loadGuard(QPointer<VideoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runCamera(QPointer<VideoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runUpload(QPointer<VideoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runViewer(QPointer<VideoQuestionWidget> self,
                                                     VideoItem video);

    PhotoQuestionBody* body() const;
    void buildThumbnailWidget(PhotoQuestionBody& body);
    void clearThumbnail();
    void rebuildAfterReturn();
    void followBoxHeight();

    std::optional<MediaPathGuard> guard_;
    QPointer<VideoThumbnailArea> area_;
    double measuredHeight_ = 0;
    bool focused_ = false;
};

}  // namespace quillmere
