#pragma once

#include <QCoroTask>
#include <QPointer>
#include <optional>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/models/photo_item.h"

namespace quillmere {

class InputDecorator;
class PhotoCameraButton;
class PhotoQuestionBody;
class PhotoThumbnailRow;
class PhotoUploadBox;

// "photo_question": the answer is a list of photo maps, taken with the camera or copied from
// chosen image files. The input row shows "Upload" and the count, the camera button beside it;
// below, the newest photos as a row of tiles kept until the camera, the viewer or an upload
// clears it. A tile opens the viewer on the photos. Read-only questions take no photos but
// still open the viewer. Maps that do not read as photos are left out of the row and the
// viewer; paths outside the job's media folder show the placeholder and are never read.
class PhotoQuestionWidget final : public InputQuestionWidgetState<Value> {
    Q_OBJECT

public:
    static inline const QStringList kImageExtensions = {
        QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpeg"),
        QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp")};
    static constexpr double kRowGap = 8;
    static constexpr double kErrorPadding = 12;

    using InputQuestionWidgetState::InputQuestionWidgetState;
    ~PhotoQuestionWidget() override;

    // The photos of a stored value that read as photos, newest first.
    static std::vector<PhotoItem> sortedPhotos(const Value& value);
    // The number of maps in the value's list; 0 without a list.
    static int photoCount(const Value& value);

    // The parts shown; each null until built.
    PhotoUploadBox* uploadBox() const;
    PhotoCameraButton* cameraButton() const;
    InputDecorator* inputDecorator() const;
    PhotoThumbnailRow* thumbnailRow() const { return row_; }
    double measuredBoxHeight() const { return measuredHeight_; }
    bool isFocused() const { return focused_; }
    // Known once the job's media folder has been asked for.
    const std::optional<MediaPathGuard>& guard() const { return guard_; }

    // Builds the row of tiles anew for the width.
    void refreshThumbnail(double width);
    // Drops the row: the next build makes it again.
    void clearThumbnail();
    // The camera and the upload; nothing when read-only.
    [[nodiscard]] QCoro::Task<void> openCamera();
    [[nodiscard]] QCoro::Task<void> upload();
    // Opens the viewer on the sorted photos at the index, waits for it, then rebuilds.
    [[nodiscard]] QCoro::Task<void> displayPhoto(int index);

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
    [[nodiscard]] static QCoro::Task<void> loadGuard(QPointer<PhotoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runCamera(QPointer<PhotoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runUpload(QPointer<PhotoQuestionWidget> self);
    [[nodiscard]] static QCoro::Task<void> runViewer(QPointer<PhotoQuestionWidget> self, int index);

    PhotoQuestionBody* body() const;
    void buildThumbnailWidget(PhotoQuestionBody& body);
    void buildPendingRow();
    void rebuildUnseenRow();
    void followBoxHeight();
    double availableWidth() const;
    void rebuildAfterReturn();

    std::optional<MediaPathGuard> guard_;
    QPointer<PhotoThumbnailRow> row_;
    // Whether the row has been drawn since it was built.
    bool rowSeen_ = false;
    bool rowPending_ = false;
    double measuredHeight_ = 0;
    bool focused_ = false;
};

}  // namespace quillmere
