#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QVBoxLayout;

namespace quillmere {

class ActionBar;
class CustomIconButton;
class IFormAnalyticsService;
class PhotoPageView;
class PhotoStrip;
class ZoomablePhotoView;
struct EngineTheme;

// The full-window viewer of a photo question's photos: one large photo at a time, paged sideways
// and zoomable, the strip of all photos below it, and unless read-only the draw, caption and
// remove actions. Removing asks first; it takes the map out of the question's list (the value
// goes with the last map), deletes the photo's files and closes with the last photo. Photos
// outside the job's media folder show their error view and are never read or deleted.
class DisplayPhotoScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static constexpr double kBarHeight = 52;
    static constexpr int kStripGap = 8;
    static inline const QString kRemoveTitle = QStringLiteral("Remove photo");
    static inline const QString kRemoveText =
        QStringLiteral("Are you sure you want to remove this photo from the form?");
    static inline const QString kYes = QStringLiteral("Yes");
    static inline const QString kNo = QStringLiteral("No");

    struct Fields {
        // Newest first.
        std::vector<PhotoItem> photos;
        int index = 0;
        bool readOnly = false;
        MediaPathGuard guard{QString()};
    };

    DisplayPhotoScreen(Fields fields, RegistryField field, std::shared_ptr<const EngineTheme> theme,
                       QWidget* parent = nullptr);
    ~DisplayPhotoScreen() override;

    const std::vector<PhotoItem>& photos() const { return photos_; }
    int currentIndex() const { return currentIndex_; }
    int targetIndex() const { return targetIndex_; }
    bool isJumping() const { return jumping_; }
    bool isZoomed() const { return zoomed_; }
    bool isReadOnly() const { return readOnly_; }

    PhotoPageView* pages() const { return pages_; }
    PhotoStrip* strip() const { return strip_; }
    // The large view of photo i, null until made.
    ZoomablePhotoView* photoView(int index) const;
    // Each null when read-only.
    CustomIconButton* backButton() const { return back_; }
    CustomIconButton* drawButton() const { return draw_; }
    CustomIconButton* captionButton() const { return caption_; }
    CustomIconButton* removeButton() const { return remove_; }

    // The strip entry's tap: to a neighbour animated, farther at once.
    void tapStripEntry(int index);
    [[nodiscard]] QCoro::Task<void> drawOnPhoto();
    void editCaption();
    [[nodiscard]] QCoro::Task<void> removePhoto();

signals:
    // After a removal has finished, removed or not.
    void removeFinished(bool removed);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> runDraw(QPointer<DisplayPhotoScreen> self);
    [[nodiscard]] static QCoro::Task<void> runRemove(QPointer<DisplayPhotoScreen> self);

    QWidget* makePage(int index, QWidget* parent);
    void onPageChanged(int index);
    void onStripScrollEnded();
    void onZoomedChanged(bool zoomed);
    void rebuildBars();
    void showPhotos();
    void refreshHighlight();
    std::shared_ptr<IFormAnalyticsService> analytics() const;
    void removeFromValue(const QString& path);
    void close();

    std::vector<PhotoItem> photos_;
    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    MediaPathGuard guard_;
    bool readOnly_;
    int currentIndex_;
    int targetIndex_ = -1;
    bool jumping_ = false;
    bool zoomed_ = false;
    bool removing_ = false;
    int scrollingTo_ = -1;
    int deviceType_ = -1;
    QVBoxLayout* column_;
    QPointer<QWidget> toolbar_;
    QPointer<QWidget> bottomBar_;
    PhotoPageView* pages_;
    PhotoStrip* strip_;
    CustomIconButton* back_ = nullptr;
    CustomIconButton* draw_ = nullptr;
    CustomIconButton* caption_ = nullptr;
    CustomIconButton* remove_ = nullptr;
};

}  // namespace quillmere
