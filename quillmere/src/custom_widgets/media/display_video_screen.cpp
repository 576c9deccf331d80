/*
 * Plays one video inside a hosted page and lets the user pause, scrub or delete it. The start
 * coroutine prepares the media libraries and a video output, then opens the file paused; the first
 * rendered frame sets the stopwatch and the player going together. From then on the stopwatch's
 * ticks move the position bar, while drags and the play button steer stopwatch and player side by
 * side. Once release has set released_, the playback handlers return at once, so late signals and
 * resumed coroutines do not reach a disposed player.
 */
#include "quillmere/src/custom_widgets/media/display_video_screen.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "quillmere/i_form_analytics_service.h"
#include "quillmere/src/core/i_frame_textures.h"
#include "quillmere/src/core/i_media_libraries.h"
#include "quillmere/src/core/mpv_video_player.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/media/media_answer_list.h"
#include "quillmere/src/custom_widgets/media/play_pause_button.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/media/video_controller.h"
#include "quillmere/src/custom_widgets/media/video_position_bar.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

const QString kVideoViewerIcons = QStringLiteral("packages/quillmere/assets/icons/");

}  // namespace

// The view and the position bar sit in area_ without a layout, so eventFilter and placePositionBar
// place them by hand. The start coroutine comes last: it runs at once up to its first wait, still
// inside this constructor, and uses the player and the area.
DisplayVideoScreen::DisplayVideoScreen(Fields fields, RegistryField field,
                                       std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      video_(std::move(fields.video)),
      field_(std::move(field)),
      theme_(std::move(theme)),
      guard_(std::move(fields.guard)),
      readOnly_(fields.readOnly),
      player_(std::make_unique<MpvVideoPlayer>()),
      column_(new QVBoxLayout(this)),
      area_(new QWidget(this)),
      view_(new TextureView(EngineServices::find<IFrameTextures>(), 0, area_)),
      bar_(new VideoPositionBar(area_)) {
    setObjectName(QStringLiteral("displayVideoScreen"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    area_->setObjectName(QStringLiteral("videoArea"));
    area_->setAutoFillBackground(true);
    QPalette white = area_->palette();
    white.setColor(QPalette::Window, Qt::white);
    area_->setPalette(white);
    area_->installEventFilter(this);
    // The picture takes no input: taps and drags are the bar's.
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar_->hide();
    column_->addWidget(area_, 1);
    connect(bar_, &VideoPositionBar::dragStarted, this, &DisplayVideoScreen::onDragStarted);
    connect(bar_, &VideoPositionBar::valueChanged, this, &DisplayVideoScreen::onDragged);
    connect(bar_, &VideoPositionBar::dragEnded, this, &DisplayVideoScreen::onDragEnded);
    timer_ = std::make_unique<StopWatchTimer>([this](qint64 elapsed) { onTick(elapsed); });
    rebuildBars();
    static_cast<void>(start(this));
}

// Covers a page that goes without an earlier release, as after tapBarrier. The timer, controller
// and player still exist at this point; after an earlier release the call does nothing.
DisplayVideoScreen::~DisplayVideoScreen() {
    release();
}

VideoController* DisplayVideoScreen::controller() const {
    return controller_;
}

VideoPositionBar* DisplayVideoScreen::positionBar() const {
    return pictureRect_ ? bar_ : nullptr;
}

// Static and holding a QPointer, because the page can be deleted during either wait; each resume
// checks self and released_ before it goes on. Without libraries, outputs or a player handle it
// skips the controller, yet still opens the file.
QCoro::Task<void> DisplayVideoScreen::start(QPointer<DisplayVideoScreen> self) {
    std::optional<unsigned long> libraries;
    if (const auto media = EngineServices::find<IMediaLibraries>()) {
        libraries = co_await media->ensureInitialized();
    }
    if (!self || self->released_) {
        co_return;
    }
    const std::shared_ptr<IVideoOutputs> outputs = EngineServices::find<IVideoOutputs>();
    if (libraries && outputs && self->player_->handle()) {
        auto* controller = new VideoController(outputs, self->player_->handle(), self);
        self->controller_ = controller;
        connect(controller, &VideoController::firstFrameRendered, self,
                &DisplayVideoScreen::onFirstFrame);
        connect(controller, &VideoController::rectChanged, self,
                &DisplayVideoScreen::onRectChanged);
        const bool started = co_await controller->start(self ? self->viewPixels() : QSize());
        if (!self || self->released_) {
            co_return;
        }
        if (started) {
            self->view_->setTexture(controller->textureId());
        }
    }
    // The file opens once its pictures have somewhere to go.
    self->player_->open(self->video_.path());
    // Straight after opening, the length may still be unknown and then counts as 0, so
    // onFirstFrame reads it again.
    self->readDuration();
    self->player_->pause();
}

void DisplayVideoScreen::readDuration() {
    duration_ = player_ && !released_ ? player_->durationMs().value_or(0) : 0;
    bar_->setRange(duration_);
}

void DisplayVideoScreen::onFirstFrame() {
    if (released_) {
        return;
    }
    readDuration();
    timer_->start();
    player_->play();
    emit playbackStarted();
}

// Takes the elapsed time in milliseconds. With a duration of 5000, a tick of 5000 still moves the
// bar to its end, and 5001 counts as the end of the video.
void DisplayVideoScreen::onTick(qint64 elapsed) {
    if (released_) {
        return;
    }
    if (static_cast<qint64>(duration_) < elapsed) {
        // The end: back to the start, paused; the player stays where it is.
        position_ = 0;
        timer_->stop();
        timer_->reset();
        // A drag leaves its position behind as the preset, so it is set back to 0 for the next
        // start.
        timer_->setPresetTime(0);
        playing_ = false;
        ended_ = true;
        playPause_->setPlaying(false);
        bar_->setValue(0);
        return;
    }
    position_ = static_cast<double>(elapsed);
    // Only the bar repaints: nothing is laid out per tick.
    bar_->setValue(position_);
}

void DisplayVideoScreen::onRectChanged(QRect rect) {
    if (released_) {
        return;
    }
    pictureRect_ = rect;
    placePositionBar();
}

// Runs when the picture or the area changes, as the bar's place depends on both sizes. Without a
// picture rectangle, or when placeIn finds no place, the bar is hidden.
void DisplayVideoScreen::placePositionBar() {
    const std::optional<QRectF> place = pictureRect_ ? VideoPositionBar::placeIn(
                                            QSizeF(area_->size()), QSizeF(pictureRect_->size()))
                                                     : std::nullopt;
    if (!place) {
        bar_->hide();
        return;
    }
    view_->setGeometry(area_->rect());
    bar_->setGeometry(place->toRect());
    bar_->show();
    bar_->raise();
}

// Halts stopwatch and player for the drag but leaves playing_ as it was, since onDragEnded reads
// it to decide whether to resume. Clearing ended_ makes the next play go on from the dragged
// position instead of from 0.
void DisplayVideoScreen::onDragStarted() {
    if (released_) {
        return;
    }
    timer_->stop();
    timer_->reset();
    player_->pause();
    ended_ = false;
}

void DisplayVideoScreen::onDragged(double value) {
    if (released_) {
        return;
    }
    position_ = value;
    // The fraction is cut once for both, so stopwatch and player get the same millisecond: a value
    // of 1234.9 gives 1234 to each.
    const auto milliseconds = static_cast<qint64>(value);
    timer_->setPresetTime(milliseconds);
    player_->seek(milliseconds);
}

void DisplayVideoScreen::onDragEnded() {
    if (released_ || !playing_) {
        return;
    }
    timer_->start();
    player_->play();
}

void DisplayVideoScreen::togglePlaying() {
    if (released_) {
        return;
    }
    if (playing_) {
        timer_->stop();
        player_->pause();
        playing_ = false;
    } else {
        // After the end both start again from the beginning, even when the player had not
        // quite reached its end when the stopwatch did.
        if (ended_) {
            // The stopwatch was already set back by onTick, so here just the player has to return
            // to 0.
            player_->seek(0);
            ended_ = false;
        }
        timer_->start();
        player_->play();
        playing_ = true;
    }
    playPause_->setPlaying(playing_);
}

void DisplayVideoScreen::pressBack() {
    release();
    close();
}

void DisplayVideoScreen::tapBarrier() {
    close();
}

QCoro::Task<void> DisplayVideoScreen::deleteVideo() {
    return runDelete(this);
}

// After a Yes the order is: the entry in the answer, the files, the release, the page. The
// deleting_ flag keeps a second press from opening another question while the first is open.
QCoro::Task<void> DisplayVideoScreen::runDelete(QPointer<DisplayVideoScreen> self) {
    if (!self || self->readOnly_ || self->deleting_ || self->released_) {
        co_return;
    }
    self->deleting_ = true;
    AlertDialogCard::Fields question;
    question.title = kRemoveTitle;
    question.content = kRemoveText;
    question.actions.push_back(kYes);
    question.actions.push_back(kNo);
    const std::optional<QString> answer =
        co_await AlertDialogCard::showAndWait(self, std::move(question), *self->theme_);
    if (!self) {
        co_return;
    }
    self->deleting_ = false;
    // An empty answer also differs from kYes, so a dialog closed without a choice counts as No. A
    // page released while the question was open deletes nothing either.
    if (answer != kYes || self->released_) {
        emit self->deleteFinished(false);
        co_return;
    }
    MediaAnswerList::removePath(self->field_.registry(), self->field_.fieldId(),
                                self->video_.path());
    try {
        self->video_.deleteVideoAndThumbnail(self->guard_);
    } catch (const UnsafeMediaPathException& error) {
        // Only its map goes: a file outside the job's folder is not ours to delete.
        qWarning() << error.what();
    }
    self->release();
    try {
        if (const auto analytics = self->field_.registry().formAnalyticsService()) {
            analytics->eventOnDeleteVideo();
        }
    } catch (const std::exception&) {
        // A form without analytics logs nothing.
    }
    emit self->deleteFinished(true);
    self->close();
}

// Sets released_ before disposing of anything, so a signal sent meanwhile finds the handlers
// already closed and a second call returns at once. The controller goes before the player whose
// handle it was made with.
void DisplayVideoScreen::release() {
    if (released_) {
        return;
    }
    released_ = true;
    ++releaseCount_;
    static_cast<void>(timer_->dispose());
    if (controller_) {
        controller_->dispose();
    }
    player_->dispose();
    emit released();
}

void DisplayVideoScreen::close() {
    if (PageHost* host = PageHost::of(this)) {
        host->pop(this);
    }
}

// Widget sizes are logical, while the output is sized in device pixels: an area of 800 by 450 at a
// ratio of 1.5 gives 1200 by 675.
QSize DisplayVideoScreen::viewPixels() const {
    const double ratio = devicePixelRatioF();
    return QSize(qRound(area_->width() * ratio), qRound(area_->height() * ratio));
}

// Called on each resize, but builds bars only the first time and when the device type changes. The
// button pointers are replaced along with the bars, so do not keep one across a resize.
void DisplayVideoScreen::rebuildBars() {
    const ElementContext context(this, QSizeF(size()), theme_);
    const int deviceType = static_cast<int>(DisplayDeviceManager::getDeviceType(context));
    if (deviceType == deviceType_ && toolbar_ && bottomBar_) {
        return;
    }
    deviceType_ = deviceType;
    QPointer<DisplayVideoScreen> self(this);
    back_ = new CustomIconButton(
        kVideoViewerIcons + QStringLiteral("back_arrow.svg"),
        [self] {
            if (self) {
                self->pressBack();
            }
        },
        context);
    delete_ = nullptr;
    ActionBar::Fields top;
    top.leading = back_;
    top.height = DisplayDeviceManager::isTablet(context) ? kTabletTopBarHeight : kBarHeight;
    if (!readOnly_) {
        delete_ = new CustomIconButton(
            kVideoViewerIcons + QStringLiteral("delete.svg"),
            [self] {
                if (self) {
                    static_cast<void>(self->deleteVideo());
                }
            },
            context);
        top.trailing = delete_;
    }
    playPause_ = new PlayPauseButton(theme_->colorScheme.primary);
    playPause_->setPlaying(playing_);
    connect(playPause_, &PlayPauseButton::tapped, this, &DisplayVideoScreen::togglePlaying);
    ActionBar::Fields bottom;
    bottom.height = kBarHeight;
    bottom.middleItems = std::vector<QWidget*>{playPause_};
    auto* toolbar = new ActionBar(std::move(top), context, *theme_);
    auto* bottomBar = new ActionBar(std::move(bottom), context, *theme_);
    for (QWidget* old :
         {static_cast<QWidget*>(toolbar_.data()), static_cast<QWidget*>(bottomBar_.data())}) {
        if (old) {
            column_->removeWidget(old);
            old->hide();
            // Deletion waits for the event loop, so an event the old bar is still handling can
            // finish first.
            old->deleteLater();
        }
    }
    toolbar_ = toolbar;
    bottomBar_ = bottomBar;
    column_->insertWidget(0, toolbar_);
    column_->addWidget(bottomBar_);
}

void DisplayVideoScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildBars();
}

// The area gets its size from the layout, so its own resize event is the one to watch. The event
// is passed on, not consumed, so the area still handles it.
bool DisplayVideoScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) {
        view_->setGeometry(area_->rect());
        placePositionBar();
        if (controller_) {
            controller_->setViewSize(viewPixels());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DisplayVideoScreen::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kBarrier);
}

// A press that a child ignores travels up to the page too; childAt tells it apart from one on the
// bare background, and just the latter closes the page.
void DisplayVideoScreen::mousePressEvent(QMouseEvent* event) {
    // Only the page's own background: the barrier shows there.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        tapBarrier();
        return;
    }
    QWidget::mousePressEvent(event);
}

}  // namespace quillmere
