#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// One line of a job location map's layer list: "Current Locations", or the date text of one day
// of the job's location history, and whether that group is shown. No value equality: two
// entries are the same only when they are one entry.
class JobLocationLayerSelectionModel {
public:
    JobLocationLayerSelectionModel(QString layerName, bool isSelected)
        : layerName_(std::move(layerName)), isSelected_(isSelected) {}

    const QString& layerName() const { return layerName_; }
    bool isSelected() const { return isSelected_; }

    // The same name with a new flag.
    JobLocationLayerSelectionModel copyWith(bool isSelected) const {
        return {layerName_, isSelected};
    }
    // {"layerName": …, "isSelected": …}, in that order.
    Json toJson() const { return Json{{"layerName", layerName_}, {"isSelected", isSelected_}}; }

private:
    QString layerName_;
    bool isSelected_;
};

}  // namespace tarnwell
