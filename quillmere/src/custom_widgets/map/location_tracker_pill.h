#pragma once

#include <QColor>
#include <QLabel>
#include <QVariantAnimation>
#include <QWidget>
#include <memory>

#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

class SvgIconView;
class TrackerRoundButton;

// The track recorder's panel: a pill (corner radius 48, padding 16) holding the foot-print icon,
// the play/pause button and the stop button, 16 apart. Running, it has the scheme's shadow colour
// with a 4-wide border in the primary container colour (else the primary); paused, the surface
// container colour (else the surface) without a border. Background, border and button colours
// take the alpha given; a change of look animates over 200 ms. While it waits for a position fix
// it says so under the buttons. Hollow, it draws nothing and takes no clicks on its buttons, but
// keeps its place and the pointer it holds.
class LocationTrackerPill final : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QColor background;
        QColor border;
        double borderWidth = 0;

        bool operator==(const Look&) const = default;
    };

    static constexpr int kPadding = 16;
    static constexpr int kGap = 16;
    static constexpr int kNoteGap = 4;
    static constexpr double kRadius = 48;
    static constexpr double kRunningBorderWidth = 4;
    static constexpr int kLookChangeMs = 200;
    static constexpr int kIconSize = 24;
    static inline const QString kAwaitingFixText = QStringLiteral("Waiting for a position fix");

    LocationTrackerPill(std::shared_ptr<const EngineTheme> theme, QString path, int alpha = 255,
                        QWidget* parent = nullptr);

    static Look lookFor(bool running, const EngineTheme& theme, int alpha);

    // The track file the buttons act on; empty while unknown.
    const QString& path() const { return path_; }
    void setPath(QString path) { path_ = std::move(path); }
    int alpha() const { return alpha_; }
    bool isRunning() const { return running_; }
    // Starts the change of look; without animation the look is there at once.
    void setRunning(bool running, bool animated = true);
    // The look being drawn now, and the one it is going to.
    const Look& shownLook() const { return shown_; }
    Look targetLook() const { return lookFor(running_, *theme_, alpha_); }
    // Shows or hides the note that no position has come yet.
    void setAwaitingFix(bool awaiting);
    bool isAwaitingFix() const { return awaiting_; }
    QLabel* awaitingFixLabel() const { return awaitingFix_; }
    void setHollow(bool hollow);
    bool isHollow() const { return hollow_; }

    SvgIconView* footPrint() const { return footPrint_; }
    TrackerRoundButton* playPauseButton() const { return playPause_; }
    TrackerRoundButton* stopButton() const { return stop_; }

signals:
    void playPausePressed();
    void stopPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showLook(const Look& look);
    void colourButtons();
    void showAwaitingFix();

    std::shared_ptr<const EngineTheme> theme_;
    QString path_;
    int alpha_;
    bool running_ = false;
    bool hollow_ = false;
    bool awaiting_ = false;
    Look from_;
    Look shown_;
    QVariantAnimation change_;
    SvgIconView* footPrint_;
    TrackerRoundButton* playPause_;
    TrackerRoundButton* stop_;
    QLabel* awaitingFix_;
};

}  // namespace quillmere
