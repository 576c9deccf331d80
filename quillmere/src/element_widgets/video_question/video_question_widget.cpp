/*
 * Shows a video question's answer as thumbnails and opens a viewer on the one tapped. Resize and
 * show events queue buildThumbnailWidget, which filters and sorts the stored value through
 * sortedVideos and calls refreshThumbnail only when the width or the paths differ from the area
 * already built. A tap travels from the area's signal through displayVideo to runViewer, which
 * waits for the viewer page and then has the question rebuilt.
 */
#include "quillmere/src/element_widgets/video_question/video_question_widget.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/i_video_thumbnail_service.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/media/display_video_screen.h"
#include "quillmere/src/custom_widgets/media/media_file_upload.h"
#include "quillmere/src/custom_widgets/media/take_video_screen.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"
#include "quillmere/src/element_widgets/video_question/video_thumbnail_area.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

// The answer map of an uploaded video: a new ".mp4" file of the job's video folder, whatever
// the chosen file's own format.
[[nodiscard]] QCoro::Task<ValueMap> newUploadedVideo(
    DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId) {
    // The parameters are taken by value so that the coroutine owns them while it is suspended
    // here; references could dangle by then.
    const VideoItem video =
        co_await VideoItem::fromCameraVideo(createdDate, std::move(filePathManager), jobId);
    co_return video.toJson();
}

// Both paths must pass: a video inside the folder is still dropped when its thumbnail path lies
// outside. Only the guard's own exception means false; others go on to the caller.
bool videoInsideFolder(const VideoItem& video, const MediaPathGuard& guard) {
    try {
        guard.check(video.path());
        guard.check(video.thumbnailPath());
        return true;
    } catch (const UnsafeMediaPathException&) {
        return false;
    }
}

}  // namespace

VideoQuestionWidget::~VideoQuestionWidget() = default;

std::vector<VideoItem> VideoQuestionWidget::sortedVideos(const Value& value,
                                                         const MediaPathGuard& guard) {
    std::vector<VideoItem> videos;
    const ValueList* list = value.asList();
    if (!list) {
        return videos;
    }
    for (const Value& entry : *list) {
        const ValueMap* map = entry.asMap();
        if (!map) {
            continue;
        }
        // The try block sits inside the loop so that one unreadable map drops only itself and the
        // entries after it are still read.
        try {
            VideoItem video = VideoItem::fromJson(*map);
            if (videoInsideFolder(video, guard)) {
                videos.push_back(std::move(video));
            }
        } catch (const std::exception&) {
            // A map of the wrong shape is no video to show.
        }
    }
    // Stable, so videos of the same date keep their order in the answer: A of 1 May, B and C of 3
    // May come out as B, C, A.
    std::stable_sort(videos.begin(), videos.end(),
                     [](const VideoItem& left, const VideoItem& right) {
                         return left.createdDate().isAfter(right.createdDate());
                     });
    return videos;
}

VideoThumbnailArea* VideoQuestionWidget::thumbnailArea() const {
    return qobject_cast<VideoThumbnailArea*>(thumbnails());
}

MediaFileUpload::NewItem VideoQuestionWidget::uploadedItem() const {
    return &newUploadedVideo;
}

QWidget* VideoQuestionWidget::newCameraScreen() {
    return new TakeVideoScreen(registryField(), context().sharedTheme());
}

void VideoQuestionWidget::prepareNewBody(PhotoQuestionBody& shown) {
    shown.setObjectName(QStringLiteral("videoQuestionBody"));
    shown.cameraButton()->setGlyph(PhotoCameraButton::Glyph::videoCapture);
}

void VideoQuestionWidget::buildThumbnailWidget(PhotoQuestionBody& shown) {
    const Value stored = value_.value_or(Value());
    // This counts the maps before any filtering, so a list holding only maps that sortedVideos
    // leaves out still gets an area, with no tiles in it.
    if (videoCount(stored) == 0 || !guard()) {
        clearThumbnail();
        return;
    }
    // Before it is shown the body has no width of its own: the area waits for its first resize.
    if (!shown.isVisible() || !shown.testAttribute(Qt::WA_Resized)) {
        return;
    }
    const double width = shown.width();
    const std::vector<VideoItem> videos = sortedVideos(stored, *guard());
    VideoThumbnailArea* area = thumbnailArea();
    // The area's width() is the width it was built for, not its present size on screen. Rounding
    // keeps tiny differences from forcing a rebuild: 600.2 and 600.4 both compare as 600. Keeping
    // the area also keeps its tiles and any thumbnails still being made.
    const bool same = area && qRound(area->width()) == qRound(width)
                      && std::ranges::equal(area->videos(), videos,
                                            [](const VideoItem& left, const VideoItem& right) {
                                                // Only paths are compared, in order, so a changed
                                                // date matters here only if it changes the sorting.
                                                return left.path() == right.path();
                                            });
    if (!same) {
        refreshThumbnail(width);
    } else if (shown.row() != area) {
        shown.setRow(area);
    }
}

void VideoQuestionWidget::refreshThumbnail(double width) {
    PhotoQuestionBody* shown = body();
    if (!shown) {
        return;
    }
    const MediaPathGuard folder = guard().value_or(MediaPathGuard(QString()));
    auto* area = new VideoThumbnailArea(
        sortedVideos(registry().getValue(fullId()), folder), width, folder,
        VideoThumbnailArea::Services{EngineServices::find<IVideoThumbnailService>(),
                                     EngineServices::find<IVideoFrameGrabber>()});
    // The area is the sender, so the captured pointer is valid whenever this runs. displayVideo
    // takes its video by value, so the viewer's copy outlives an area replaced in the meantime.
    connect(area, &VideoThumbnailArea::videoTapped, this, [this, area](int index) {
        if (index >= 0 && index < static_cast<int>(area->videos().size())) {
            static_cast<void>(displayVideo(area->videos()[index]));
        }
    });
    setThumbnails(*shown, area);
}

void VideoQuestionWidget::bodyEvent(PhotoQuestionBody&, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        // The body may be sized while hidden: the thumbnails wait for it to show at its width.
        QTimer::singleShot(0, this, [this] {
            if (PhotoQuestionBody* laidOut = body()) {
                buildThumbnailWidget(*laidOut);
            }
        });
    }
}

QCoro::Task<void> VideoQuestionWidget::displayVideo(VideoItem video) {
    // The coroutine is static and holds a guarded pointer, so it doesn't rely on this widget
    // outliving the viewer.
    return runViewer(this, std::move(video));
}

QCoro::Task<void> VideoQuestionWidget::runViewer(QPointer<VideoQuestionWidget> self,
                                                 VideoItem video) {
    PageHost* host = self ? PageHost::of(self) : nullptr;
    if (!host) {
        co_return;
    }
    auto* screen = new DisplayVideoScreen(
        DisplayVideoScreen::Fields{
            .video = std::move(video),
            .readOnly = self->widgetIsReadonly(),
            .guard = self->guard().value_or(MediaPathGuard(QString())),
        },
        self->registryField(), self->context().sharedTheme());
    co_await showPageThenRebuild(self.data(), host, screen);
}

}  // namespace quillmere
