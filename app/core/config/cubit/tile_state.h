#pragma once

#include <QString>

namespace tarnwell {

enum class TileStatus { initial, loading, changed };

// "TileStatus." and the value's name.
inline QString toString(TileStatus status) {
    switch (status) {
        case TileStatus::initial:
            return QStringLiteral("TileStatus.initial");
        case TileStatus::loading:
            return QStringLiteral("TileStatus.loading");
        case TileStatus::changed:
            return QStringLiteral("TileStatus.changed");
    }
    return {};
}

// The state of TileCubit; equal when the statuses are.
struct TileState {
    TileStatus status = TileStatus::initial;

    bool operator==(const TileState&) const = default;
};

}  // namespace tarnwell
