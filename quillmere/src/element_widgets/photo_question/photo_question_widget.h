#pragma once

#include <QCoroTask>
#include <QPointer>
#include <vector>

#include "quillmere/src/element_widgets/media_question/media_question_widget.h"
#include "quillmere/src/models/photo_item.h"

namespace quillmere {

class PhotoCameraButton;
class PhotoQuestionBody;
class PhotoThumbnailRow;

// "photo_question": the answer is a list of photo maps, taken with the camera or copied from
// chosen image files. The input row shows "Upload" and the count, the camera button beside it;
// below, the newest photos as a row of tiles kept until the camera, the viewer or an upload
// clears it. A tile opens the viewer on the photos. Read-only questions take no photos but
// still open the viewer. Maps that do not read as photos are left out of the row and the
// viewer; paths outside the job's media folder show the placeholder and are never read.
class PhotoQuestionWidget final : public MediaQuestionWidget {
    Q_OBJECT

public:
    static inline const QStringList kImageExtensions = {
        QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpeg"),
        QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp")};
    static constexpr double kRowGap = 8;

    using MediaQuestionWidget::MediaQuestionWidget;
    ~PhotoQuestionWidget() override;

    // The photos of a stored value that read as photos, newest first.
    static std::vector<PhotoItem> sortedPhotos(const Value& value);
    // The number of maps in the value's list; 0 without a list.
    static int photoCount(const Value& value) { return mediaCount(value); }

    // Null until built.
    PhotoCameraButton* cameraButton() const { return bodyCameraButton(); }
    PhotoThumbnailRow* thumbnailRow() const;

    // Builds the row of tiles anew for the width.
    void refreshThumbnail(double width);
    // Opens the viewer on the sorted photos at the index, waits for it, then rebuilds.
    [[nodiscard]] QCoro::Task<void> displayPhoto(int index);

    std::chrono::milliseconds uploadProgressLinger() const override {
        return MediaFileUpload::kPhotoProgressLinger;
    }

protected:
    void buildThumbnailWidget(PhotoQuestionBody& body) override;
    void bodyEvent(PhotoQuestionBody& body, QEvent* event) override;
    QWidget* newCameraScreen() override;
    QStringList uploadExtensions() const override { return kImageExtensions; }
    MediaFileUpload::NewItem uploadedItem() const override;

private:
    [[nodiscard]] static QCoro::Task<void> runViewer(QPointer<PhotoQuestionWidget> self, int index);

    void buildPendingRow();
    void rebuildUnseenRow();
    double availableWidth() const;

    // Whether the row has been drawn since it was built.
    bool rowSeen_ = false;
    bool rowPending_ = false;
};

}  // namespace quillmere
