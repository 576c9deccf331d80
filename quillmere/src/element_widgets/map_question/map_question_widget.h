#pragma once

#include <QCoroTask>
#include <QPointer>

#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/enums/plotter_option.h"
#include "quillmere/src/models/map_item.h"

namespace quillmere {

class AddLocationBox;
class MapQuestionPreview;

// "map_question": the answer is the JSON text of a GeoJSON Feature that the capture screen
// writes. Without an answer it shows the "Add Location" box, with one a small map of it; a tap
// on either opens the capture screen unless read-only. A value that does not read as a MapItem
// shows the box, and a default that does not read is never written.
class MapQuestionWidget final : public InputQuestionWidgetState<QString> {
    Q_OBJECT

public:
    static constexpr double kPreviewHeight = 200;
    static constexpr double kTabletPortraitPreviewHeight = 320;
    static constexpr double kSinglePointZoom = 18;
    static constexpr double kReturnJumpZoom = 16;
    static constexpr double kFitPadding = 48;
    static constexpr double kReturnFitPadding = 16;
    static inline const QColor kPreviewBackground = QColor(0xFA, 0xFA, 0xFA);
    static inline const QColor kReadOnlyPreviewBackground = QColor(0xB6, 0xB6, 0xB6);

    using InputQuestionWidgetState::InputQuestionWidgetState;
    ~MapQuestionWidget() override;

    // The body's parts; each null unless shown.
    AddLocationBox* addLocationBox() const;
    MapQuestionPreview* preview() const;
    bool isPreviewReady() const { return previewReady_; }

    // Opens the capture screen over the window and waits for it to close; then moves the shown
    // preview to the answer.
    [[nodiscard]] QCoro::Task<void> navigateToCaptureMapScreen(PlotterOption plotLine,
                                                               PlotterOption plotPoint,
                                                               PlotterOption plotPolygon);

protected:
    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<QString>* field) override;
    std::optional<QString> fromPresetValue(const Value& value) const override;

private:
    [[nodiscard]] static QCoro::Task<void> openCaptureScreen(QPointer<MapQuestionWidget> self,
                                                             PlotterOption plotLine,
                                                             PlotterOption plotPoint,
                                                             PlotterOption plotPolygon);
    QWidget* buildAddLocationBox(QWidget* current, RegistryFormField<QString>* field);
    QWidget* buildPreview(QWidget* current, const MapItem& item);
    void openFromTap();
    void onPreviewReady();
    void moveAfterCapture();
    QColor outlineColor() const;

    bool previewReady_ = false;
};

}  // namespace quillmere
