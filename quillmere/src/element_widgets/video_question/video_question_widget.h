#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "quillmere/src/element_widgets/media_question/media_question_widget.h"
#include "quillmere/src/models/video_item.h"

namespace quillmere {

class PhotoCameraButton;
class PhotoQuestionBody;
class VideoThumbnailArea;

// "video_question": the answer is a list of video maps, recorded with the video camera or copied
// from chosen video files. The input row shows "Upload" and the count, the video camera button
// beside it; below, every video's thumbnail, newest first, each opening the viewer. Read-only
// questions record and copy nothing but still open the viewer, without delete. Maps that do not
// read as videos, and videos outside the job's media folder, are left out of the thumbnails and
// never read.
class VideoQuestionWidget final : public MediaQuestionWidget {
    Q_OBJECT

public:
    static inline const QStringList kVideoExtensions = {
        QStringLiteral("mp4"),  QStringLiteral("mov"), QStringLiteral("m4v"),
        QStringLiteral("3gp"),  QStringLiteral("avi"), QStringLiteral("mkv"),
        QStringLiteral("webm"), QStringLiteral("wmv")};

    using MediaQuestionWidget::MediaQuestionWidget;
    ~VideoQuestionWidget() override;

    // The videos of a stored value that read as videos inside the folder, newest first.
    static std::vector<VideoItem> sortedVideos(const Value& value, const MediaPathGuard& guard);
    // The number of maps in the value's list; 0 without a list.
    static int videoCount(const Value& value) { return mediaCount(value); }

    PhotoCameraButton* captureButton() const { return bodyCameraButton(); }
    VideoThumbnailArea* thumbnailArea() const;

    // Builds the thumbnails anew from the value for the width.
    void refreshThumbnail(double width);
    // Opens the viewer on the video, waits for it, then rebuilds.
    [[nodiscard]] QCoro::Task<void> displayVideo(VideoItem video);

    std::chrono::milliseconds uploadProgressLinger() const override {
        return MediaFileUpload::kVideoProgressLinger;
    }

protected:
    void prepareNewBody(PhotoQuestionBody& body) override;
    void buildThumbnailWidget(PhotoQuestionBody& body) override;
    void bodyEvent(PhotoQuestionBody& body, QEvent* event) override;
    QWidget* newCameraScreen() override;
    QStringList uploadExtensions() const override { return kVideoExtensions; }
    MediaFileUpload::NewItem uploadedItem() const override;

private:
    [[nodiscard]] static QCoro::Task<void> runViewer(QPointer<VideoQuestionWidget> self,
                                                     VideoItem video);
};

}  // namespace quillmere
