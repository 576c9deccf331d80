#pragma once

#include <QCoroTask>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/custom_widgets/map/track_file_reader.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/models/file_item.h"

namespace quillmere {

class InputDecorator;
class RecordLocationButton;
class TrackLocationMap;

// "location_question": the answer is the file item of a track file, which the floating track
// recorder (LocationRecorder in the window's overlay) assigns and fills; this element records
// nothing itself. Right after its first build it brings up the recorder, unless one is shown
// already; a tap on its button or map brings it up again when it is gone. It draws the file's
// tracks on a small map once read, the "Record Location" button while it has no value or the
// file holds no run. Reading fails as a whole on a record whose coordinates are not numbers:
// the tracks then stay as they were. A file outside the job's media folder is never read.
// Read-only forms change nothing here.
class TrackLocationQuestionWidget final
    : public InputQuestionWidgetState<std::shared_ptr<const FileItem>> {
    Q_OBJECT

public:
    static constexpr double kMapHeight = 200;
    static constexpr double kTabletPortraitMapHeight = 320;
    static constexpr double kMapPadding = 8;
    static constexpr double kSinglePointZoom = 18;
    static constexpr double kFitPadding = 48;

    using InputQuestionWidgetState::InputQuestionWidgetState;
    ~TrackLocationQuestionWidget() override;

    // None until first read.
    const std::optional<std::vector<Track>>& tracks() const { return tracks_; }
    bool isMapReady() const { return mapReady_; }
    // The body's parts; each null unless shown.
    RecordLocationButton* recordButton() const;
    TrackLocationMap* map() const;
    QWidget* waitingArea() const;

    // The tracks of the item's file: none at all without an item or a file; nothing when the
    // read fails. With more than three points and the flag, the camera is fitted to them.
    [[nodiscard]] QCoro::Task<std::optional<std::vector<Track>>> convertToMapLines(
        std::shared_ptr<const FileItem> item, bool fitCamera);
    // Brings up the recorder: shows a new one without an item, inserts a hidden one again, and
    // leaves a shown one alone.
    void toggleTrackLocationOverlay();

protected:
    void setUp() override;
    QWidget* buildInputQuestion(QWidget* current,
                                RegistryFormField<std::shared_ptr<const FileItem>>* field) override;

private:
    [[nodiscard]] static QCoro::Task<std::optional<std::vector<Track>>> readTracksOf(
        QPointer<TrackLocationQuestionWidget> self, std::shared_ptr<OvJsonWidgetRegistry> registry,
        std::shared_ptr<const FileItem> item, bool fitCamera);
    [[nodiscard]] static QCoro::Task<void> storeTracks(
        QPointer<TrackLocationQuestionWidget> self,
        QCoro::Task<std::optional<std::vector<Track>>> reading);

    qint64 jobIdOrZero() const;
    ViewBuilder recorderBuilder();
    void showRecorder();
    void readTracksAgain();
    QWidget* buildButton(QWidget* current,
                         RegistryFormField<std::shared_ptr<const FileItem>>* field);
    QWidget* buildWaitingArea(QWidget* current);
    QWidget* buildMap(QWidget* current);
    double mapHeight() const;
    void onMapReady();
    void fitCamera(TrackLocationMap& shown);

    std::optional<std::vector<Track>> tracks_;
    bool mapReady_ = false;
};

}  // namespace quillmere
