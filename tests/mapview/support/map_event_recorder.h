#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "mapview/map_view.h"

namespace tarnwell::mapview::testing {

// Every event and position change of a view, in order.
class MapEventRecorder : public QObject {
public:
    explicit MapEventRecorder(MapView& view) {
        connect(&view, &MapView::mapEvent, this,
                [this](const MapEvent& event) { events.push_back(event); });
        connect(&view, &MapView::positionChanged, this,
                [this](const MapCamera&, bool hasGesture) { gestureFlags.push_back(hasGesture); });
    }

    // "Kind(Source)" for each event, with runs of move or rotate steps shown once.
    std::vector<std::string> kinds() const {
        std::vector<std::string> names;
        for (const MapEvent& event : events) {
            std::string name =
                std::string(toString(event.kind)) + "(" + toString(event.source) + ")";
            if (names.empty() || names.back() != name
                || (event.kind != MapEventKind::MoveStep && event.kind != MapEventKind::RotateStep
                    && event.kind != MapEventKind::LongPressDragStep)) {
                names.push_back(std::move(name));
            }
        }
        return names;
    }

    // Its last event ended a move, fling, zoom or turn, and nothing has started since.
    bool movementEnded() const { return !events.empty() && events.back().endsMovement(); }

    void clear() {
        events.clear();
        gestureFlags.clear();
    }

    std::vector<MapEvent> events;
    std::vector<bool> gestureFlags;
};

}  // namespace tarnwell::mapview::testing
