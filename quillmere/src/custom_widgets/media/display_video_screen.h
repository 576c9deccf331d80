#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/video_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QVBoxLayout;

namespace quillmere {

class ActionBar;
class CustomIconButton;
class MpvVideoPlayer;
class PlayPauseButton;
class StopWatchTimer;
class TextureView;
class VideoController;
class VideoPositionBar;
struct EngineTheme;

// The full-window player of one video of a video question: the picture on white below the top
// bar (back, and unless read-only delete), the position bar along the picture's bottom, and the
// play/pause button in the bottom bar. It opens paused and plays from the first frame; the
// position follows the stopwatch, not the player, and the end brings it back to 0, paused. The
// page is not opaque: it lies over black at half alpha, and a tap there closes it. The player
// and the stopwatch are released exactly once, by back, delete or the page going, whichever
// comes first.
class DisplayVideoScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static constexpr double kBarHeight = 52;
    static constexpr double kTabletTopBarHeight = 100;
    static inline const QColor kBarrier = QColor(0, 0, 0, 127);
    static inline const QString kRemoveTitle = QStringLiteral("Remove video");
    static inline const QString kRemoveText =
        QStringLiteral("Are you sure you want to remove this video from the form?");
    static inline const QString kYes = QStringLiteral("Yes");
    static inline const QString kNo = QStringLiteral("No");

    struct Fields {
        VideoItem video;
        bool readOnly = false;
        // The job's media folder: the files outside it are never deleted.
        MediaPathGuard guard{QString()};
    };

    DisplayVideoScreen(Fields fields, RegistryField field, std::shared_ptr<const EngineTheme> theme,
                       QWidget* parent = nullptr);
    ~DisplayVideoScreen() override;

    const VideoItem& video() const { return video_; }
    bool isReadOnly() const { return readOnly_; }
    bool isPlaying() const { return playing_; }
    double position() const { return position_; }
    double duration() const { return duration_; }
    std::optional<QRect> pictureRect() const { return pictureRect_; }
    bool isReleased() const { return released_; }
    // How often the player and the stopwatch were released; 1 once closed.
    int releaseCount() const { return releaseCount_; }

    MpvVideoPlayer* player() const { return player_.get(); }
    // Null without the platform's video outputs.
    VideoController* controller() const;
    StopWatchTimer* stopwatch() const { return timer_.get(); }
    QWidget* videoArea() const { return area_; }
    TextureView* videoView() const { return view_; }
    // Null until the picture's rectangle is known.
    VideoPositionBar* positionBar() const;
    CustomIconButton* backButton() const { return back_; }
    // Null when read-only.
    CustomIconButton* deleteButton() const { return delete_; }
    PlayPauseButton* playPauseButton() const { return playPause_; }

    void togglePlaying();
    void pressBack();
    [[nodiscard]] QCoro::Task<void> deleteVideo();
    // A tap on the barrier around the page.
    void tapBarrier();

signals:
    // The first frame has been rendered and playback has started.
    void playbackStarted();
    // The player and the stopwatch were released.
    void released();
    void deleteFinished(bool deleted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> start(QPointer<DisplayVideoScreen> self);
    [[nodiscard]] static QCoro::Task<void> runDelete(QPointer<DisplayVideoScreen> self);

    void onTick(qint64 elapsed);
    void onFirstFrame();
    void onRectChanged(QRect rect);
    void onDragStarted();
    void onDragged(double value);
    void onDragEnded();
    void readDuration();
    void placePositionBar();
    QSize viewPixels() const;
    void rebuildBars();
    void release();
    void close();

    VideoItem video_;
    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    MediaPathGuard guard_;
    bool readOnly_;
    std::unique_ptr<MpvVideoPlayer> player_;
    QPointer<VideoController> controller_;
    std::unique_ptr<StopWatchTimer> timer_;
    bool playing_ = true;
    // Ended and not moved since: play starts from the beginning.
    bool ended_ = false;
    double position_ = 0;
    double duration_ = 0;
    std::optional<QRect> pictureRect_;
    bool released_ = false;
    int releaseCount_ = 0;
    bool deleting_ = false;
    int deviceType_ = -1;
    QVBoxLayout* column_;
    QWidget* area_;
    TextureView* view_;
    VideoPositionBar* bar_;
    QPointer<ActionBar> toolbar_;
    QPointer<ActionBar> bottomBar_;
    CustomIconButton* back_ = nullptr;
    CustomIconButton* delete_ = nullptr;
    PlayPauseButton* playPause_ = nullptr;
};

}  // namespace quillmere
