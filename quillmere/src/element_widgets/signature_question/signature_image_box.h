#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace quillmere {

class FittedImageView;
class ViewContext;

// The saved signature in the question: its file filling the width at a fixed height, in a
// padded box with a thin border and corner radius 8, greyer when read-only; taps signal tapped.
class SignatureImageBox final : public TappableWidget {
    Q_OBJECT

public:
    static inline const QColor kBackground = QColor(0xF5, 0xF5, 0xF5);
    static inline const QColor kReadOnlyBackground = QColor(0xB6, 0xB6, 0xB6);

    explicit SignatureImageBox(QWidget* parent = nullptr);

    // The file, the device class's height and padding, the background of the state and the
    // border in the theme's shadow colour.
    void configure(const ViewContext& context, const QString& path, bool readOnly,
                   const QColor& borderColor);

    FittedImageView* image() const { return image_; }
    const QColor& background() const { return background_; }
    const QColor& borderColor() const { return borderColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FittedImageView* image_;
    QColor background_ = kBackground;
    QColor borderColor_ = Qt::black;
};

}  // namespace quillmere
