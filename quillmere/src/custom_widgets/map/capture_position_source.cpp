/*
 * Feeds the map device positions from two inputs, the geolocation stream opened in the constructor
 * and direct calls to give(), which share one conversion, one usability check and one signal.
 */
#include "quillmere/src/custom_widgets/map/capture_position_source.h"

#include "quillmere/src/core/i_geolocation.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

CapturePositionSource::CapturePositionSource(std::shared_ptr<IGeolocation> geolocation,
                                             QObject* parent)
    : PositionSource(parent) {
    if (!geolocation) {
        return;
    }
    try {
        // A service that throws here leaves stream_ null, and the source then works through give()
        // alone.
        stream_ = geolocation->positionStream(LocationSettings{.accuracy = LocationAccuracy::best});
    } catch (const std::exception&) {
        stream_.reset();
    }
    if (stream_) {
        connect(stream_.get(), &IPositionStream::positionChanged, this,
                &CapturePositionSource::give);
    }
}

CapturePositionSource::~CapturePositionSource() = default;

void CapturePositionSource::give(const Position& position) {
    // The service gives 0.0 for a heading it does not know; standing still there is none.
    const bool headingKnown = position.heading != 0.0 || position.speed != 0.0;
    // Heading 0 at speed 1.5 stays 0, while heading 0 at speed 0 becomes kUnknown.
    const mv::DevicePosition converted{
        .position = {position.latitude, position.longitude},
        .heading = headingKnown ? position.heading : mv::DevicePosition::kUnknown};
    if (!converted.isUsable()) {
        return;
    }
    // Stored before the signal, so a slot that calls lastKnownPosition() already gets this
    // position.
    last_ = converted;
    emit positionUpdated(converted);
}

}  // namespace quillmere
