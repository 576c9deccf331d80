/*
 * Drives the photo question's row of tiles and its viewer. The row is built late, on a zero timer
 * or a resize, because its tiles are sized for one width and the form settles its layout in steps.
 * Two flags steer this: rowPending_ keeps one build queued at a time, and rowSeen_ marks a row
 * painted at its right width, which later resizes then leave alone. Both the row and the viewer
 * read the registry's value through sortedPhotos, so a tile's index means the same photo in each
 * while the value is unchanged.
 */
#include "quillmere/src/element_widgets/photo_question/photo_question_widget.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/custom_widgets/media/display_photo_screen.h"
#include "quillmere/src/custom_widgets/media/media_file_upload.h"
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"
#include "quillmere/src/element_widgets/photo_question/photo_thumbnail_row.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

// The answer map of an uploaded photo: a new file of the job's photo folder.
[[nodiscard]] QCoro::Task<ValueMap> newUploadedPhoto(
    DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId) {
    // The parameters are taken by value, so they stay alive in the coroutine's frame while this
    // await is pending.
    const PhotoItem photo =
        co_await PhotoItem::fromCameraImage(createdDate, std::move(filePathManager), jobId);
    co_return photo.toJson();
}

}  // namespace

PhotoQuestionWidget::~PhotoQuestionWidget() = default;

// Skips what is no map or does not parse, so the result can be shorter than photoCount, even empty
// when the count is above zero.
std::vector<PhotoItem> PhotoQuestionWidget::sortedPhotos(const Value& value) {
    std::vector<PhotoItem> photos;
    const ValueList* list = value.asList();
    if (!list) {
        return photos;
    }
    for (const Value& entry : *list) {
        const ValueMap* map = entry.asMap();
        if (!map) {
            continue;
        }
        try {
            photos.push_back(PhotoItem::fromJson(*map));
        } catch (const std::exception&) {
            // A map of the wrong shape is no photo to show.
        }
    }
    // A stable sort keeps photos with equal dates in their stored order, so repeated calls give
    // the same indices to the row and the viewer.
    std::stable_sort(photos.begin(), photos.end(),
                     [](const PhotoItem& left, const PhotoItem& right) {
                         return left.createdDate().isAfter(right.createdDate());
                     });
    return photos;
}

PhotoThumbnailRow* PhotoQuestionWidget::thumbnailRow() const {
    return qobject_cast<PhotoThumbnailRow*>(thumbnails());
}

MediaFileUpload::NewItem PhotoQuestionWidget::uploadedItem() const {
    return &newUploadedPhoto;
}

QWidget* PhotoQuestionWidget::newCameraScreen() {
    return new TakePhotoScreen(registryField(), context().sharedTheme());
}

// Ends in one of three ways: without photos the row is cleared, an existing row is put back into
// the body if needed, and otherwise a build is queued. An existing row is not rebuilt here even if
// the photos have changed; it has to be cleared first.
void PhotoQuestionWidget::buildThumbnailWidget(PhotoQuestionBody& shown) {
    if (photoCount(value_.value_or(Value())) == 0) {
        clearThumbnail();
        return;
    }
    if (PhotoThumbnailRow* row = thumbnailRow()) {
        if (shown.row() != row) {
            shown.setRow(row);
        }
        return;
    }
    // Built once the form has laid itself out: a refresh can lay the body out anew meanwhile.
    if (guard() && !rowPending_) {
        // Set before the timer starts, so further calls in the same pass queue no second build.
        rowPending_ = true;
        QTimer::singleShot(0, this, &PhotoQuestionWidget::buildPendingRow);
    }
}

// Runs from the timer that a paint started. Several paints may queue it, so it checks everything
// again: after the first rebuild the widths agree and later runs do nothing. Here row->width() is
// the width the row was built for, as PhotoThumbnailRow hides QWidget::width().
void PhotoQuestionWidget::rebuildUnseenRow() {
    const double width = availableWidth();
    const PhotoThumbnailRow* row = thumbnailRow();
    if (row && !rowSeen_ && width > 0 && qRound(row->width()) != qRound(width)) {
        refreshThumbnail(width);
    }
}

void PhotoQuestionWidget::buildPendingRow() {
    // Cleared even if nothing gets built, for instance while the width is still 0, so that a later
    // resize can queue another try.
    rowPending_ = false;
    const double width = availableWidth();
    if (!thumbnailRow() && width > 0 && photoCount(value_.value_or(Value())) > 0) {
        refreshThumbnail(width);
    }
}

// Returns 0 for "not known yet"; the two timer slots build nothing on that.
double PhotoQuestionWidget::availableWidth() const {
    PhotoQuestionBody* shown = body();
    // Before it is shown the body has no width of its own: the row waits for its first resize.
    if (!shown || !shown->isVisible() || !shown->testAttribute(Qt::WA_Resized)) {
        return 0;
    }
    return shown->width();
}

// Replaces the row with one built from the registry's current value and marks it unseen, so it can
// still follow width changes until its first matching paint.
void PhotoQuestionWidget::refreshThumbnail(double width) {
    PhotoQuestionBody* shown = body();
    if (!shown) {
        return;
    }
    const std::vector<PhotoItem> photos = sortedPhotos(registry().getValue(fullId()));
    auto* row = new PhotoThumbnailRow(photos, width, guard().value_or(MediaPathGuard(QString())),
                                      context().theme());
    // Dropping the returned task does not stop the viewer: a QCoro task starts at once and runs on
    // without its handle.
    connect(row, &PhotoThumbnailRow::photoTapped, this,
            [this](int index) { static_cast<void>(displayPhoto(index)); });
    setThumbnails(*shown, row);
    rowSeen_ = false;
}

// A resize rebuilds an unseen row or queues a missing one; a paint settles whether the row counts
// as seen. For example, a row built for 400 in a body now 620 wide is rebuilt, but once painted at
// 400 it stays as it is.
void PhotoQuestionWidget::bodyEvent(PhotoQuestionBody& shown, QEvent* event) {
    const PhotoThumbnailRow* row = thumbnailRow();
    if (event->type() == QEvent::Resize) {
        // The form lays itself out in steps: a row nobody has seen yet takes the final width.
        if (row && !rowSeen_ && shown.width() != qRound(row->width())) {
            refreshThumbnail(shown.width());
        } else if (!row && guard() && !rowPending_ && photoCount(value_.value_or(Value())) > 0) {
            rowPending_ = true;
            QTimer::singleShot(0, this, &PhotoQuestionWidget::buildPendingRow);
        }
    } else if (event->type() == QEvent::Paint && row && !rowSeen_) {
        // First drawn at another width than it was built for: built again, once, before the
        // user can tell.
        if (shown.width() != qRound(row->width())) {
            // Deferred, because replacing child widgets in the middle of a paint event is not
            // sound.
            QTimer::singleShot(0, this, &PhotoQuestionWidget::rebuildUnseenRow);
        } else {
            rowSeen_ = true;
        }
    }
}

QCoro::Task<void> PhotoQuestionWidget::displayPhoto(int index) {
    return runViewer(this, index);
}

// Static with a guarded pointer, so the coroutine does not depend on a bare this. What it needs
// from the widget is read before the await, and nothing here touches the widget afterwards.
QCoro::Task<void> PhotoQuestionWidget::runViewer(QPointer<PhotoQuestionWidget> self, int index) {
    PageHost* host = self ? PageHost::of(self) : nullptr;
    if (!host) {
        co_return;
    }
    std::vector<PhotoItem> photos = sortedPhotos(self->registry().getValue(self->fullId()));
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (photos.empty()) {
        co_return;
    }
    // Forces a stale index into range: index 7 with three photos opens 2. It must be computed
    // before photos is moved into the fields.
    const int shown = std::clamp(index, 0, static_cast<int>(photos.size()) - 1);
    auto* screen = new DisplayPhotoScreen(
        DisplayPhotoScreen::Fields{
            .photos = std::move(photos),
            .index = shown,
            .readOnly = self->widgetIsReadonly(),
            .guard = self->guard().value_or(MediaPathGuard(QString())),
        },
        self->registryField(), self->context().sharedTheme());
    co_await showPageThenRebuild(self.data(), host, screen);
}

}  // namespace quillmere
