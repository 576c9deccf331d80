#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

class ViewContext;
struct EngineTheme;

// The photo question's camera button beside its input box: a coloured box with the camera icon
// centred, as high as the input box it follows.
class PhotoCameraButton final : public TappableWidget {
    Q_OBJECT

public:
    static constexpr double kFallbackHeight = 44;
    static constexpr double kRadius = 8;

    // The camera of a photo question, or the video camera of a video question.
    enum class Glyph { camera, videoCapture };

    explicit PhotoCameraButton(QWidget* parent = nullptr);

    void setGlyph(Glyph glyph) { glyph_ = glyph; }
    Glyph glyph() const { return glyph_; }

    // Width by device class (80 phone, 160 tablet portrait, else 100), the height of the input
    // box (44 while unmeasured), the disabled colour when read-only, else the error colour while
    // an error shows, else the primary colour.
    void configure(const ViewContext& context, const EngineTheme& theme, double boxHeight,
                   bool readOnly, bool showsError);

    static double widthFor(const ViewContext& context);
    static double heightFor(double boxHeight);

    const QColor& background() const { return background_; }
    const SvgIcon& icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    Glyph glyph_ = Glyph::camera;
    SvgIcon icon_{QStringLiteral("camera"), 20};
};

}  // namespace quillmere
