#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

class SvgPicture;

// The new job's pinned position: a fixed view with the pin marker at its centre, which a tap
// leaves to move the pin. It stands where the basemap preview goes.
class AdhocJobLocationPreview : public quillmere::TappableWidget {
    Q_OBJECT
public:
    static inline const QString kPinMarker = QStringLiteral("assets/icons/map/pin_marker.svg");

    // Tall and with the larger marker on a tablet held upright.
    AdhocJobLocationPreview(bool uprightTablet, QWidget* parent = nullptr);

    void setPinnedLocation(double latitude, double longitude);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SvgPicture* marker_;
};

}  // namespace tarnwell
