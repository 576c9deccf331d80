/*
 * Builds square properties and takes the place of the property reads and the analytics service in
 * tests. A test fills the lists of ScriptedPropertySource, uses it as the data source and can
 * check afterwards which extents were asked for. With gated set, each extent read stops on its own
 * promise until release ends it, so a test can choose the order in which overlapping reads finish.
 */
#pragma once

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/analytics/i_analytics_service.h"
#include "features/property/data/i_property_data_source.h"
#include "features/property/domain/models/property_model.h"

namespace tarnwell::testing {

// A square outline of the given side (degrees) with its south-west corner at (lat, long),
// optionally with a square hole in its middle of half the side.
inline std::shared_ptr<const MapPolygon> squareOutline(double lat, double lng, double side,
                                                       bool withHole = false) {
    MapPolygonRing::Ring outer{
        {lng, lat}, {lng + side, lat}, {lng + side, lat + side}, {lng, lat + side}, {lng, lat}};
    std::vector<MapPolygonRing::Ring> holes;
    if (withHole) {
        // With side 4, q is 1 and the hole runs from 1 to 3 on both axes: side 2, centred.
        const double q = side / 4;
        holes.push_back({{lng + q, lat + q},
                         {lng + 3 * q, lat + q},
                         {lng + 3 * q, lat + 3 * q},
                         {lng + q, lat + 3 * q},
                         {lng + q, lat + q}});
    }
    return std::make_shared<const MapPolygon>(
        std::vector<MapPolygonRing>{MapPolygonRing(std::move(outer), std::move(holes))});
}

inline PropertyModel squareProperty(std::int64_t id, double lat, double lng, double side,
                                    bool withHole = false) {
    // The point takes latitude first, whereas the ring's points put longitude first.
    return PropertyModel(id, std::nullopt, QStringLiteral("%1 Main Street").arg(id), std::nullopt,
                         250, squareOutline(lat, lng, side, withHole),
                         std::make_shared<const MapPoint>(lat + side / 2, lng + side / 2));
}

// Answers the reads from what a test put in; a read waits until the test releases it when
// the source is gated.
class ScriptedPropertySource final : public IPropertyDataSource {
public:
    struct Extent {
        double maxLat, maxLong, minLat, minLong;
    };

    [[nodiscard]] QCoro::Task<std::vector<PropertyModel>> getPropertyData(
        double maxLat, double maxLong, double minLat, double minLong) const override {
        extents.push_back({maxLat, maxLong, minLat, minLong});
        std::vector<PropertyModel> answer = properties;
        if (gated) {
            auto promise = std::make_shared<QPromise<std::vector<PropertyModel>>>();
            promise->start();
            // Kept in order of gated reads, not of all reads: if two reads ran before the gate was
            // set, extents[2] belongs to pending[0].
            pending.push_back(promise);
            answer = co_await promise->future();
        }
        // Tested after the wait, so a gated read can still be made to fail by setting the flag
        // before its release.
        if (failing) {
            throw std::runtime_error("database disk image is malformed");
        }
        co_return answer;
    }

    // Searches byId alone and ignores gated and failing; a property put only in properties is not
    // found.
    [[nodiscard]] QCoro::Task<PropertyModel> getById(std::int64_t id) const override {
        for (const PropertyModel& property : byId) {
            if (property.id() == id) {
                co_return property;
            }
        }
        throw std::logic_error("No element");
    }

    // Ends the gated read of that index with the list.
    void release(std::size_t index, std::vector<PropertyModel> answer) {
        // The result goes in before finish, which ends the promise; at() throws for a read that
        // has not started waiting.
        pending.at(index)->addResult(std::move(answer));
        pending.at(index)->finish();
    }

    std::vector<PropertyModel> properties;
    std::vector<PropertyModel> byId;
    bool gated = false;
    bool failing = false;
    // Mutable because the interface's reads are const yet have to record.
    mutable std::vector<Extent> extents;
    mutable std::vector<std::shared_ptr<QPromise<std::vector<PropertyModel>>>> pending;
};

// Keeps each event's name and parameters.
class RecordingPropertyAnalytics final : public IAnalyticsService {
public:
    struct Event {
        QString name;
        Json parameters;
    };

    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json parameters, bool,
                                             const IDataContainerState*) override {
        events.push_back({std::move(name), std::move(parameters)});
        co_return;
    }

    std::vector<Event> events;
};

}  // namespace tarnwell::testing
