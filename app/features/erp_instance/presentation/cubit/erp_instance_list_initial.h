#pragma once

namespace tarnwell {

// Created; nothing fetched yet.
struct ErpInstanceListInitial {
    bool operator==(const ErpInstanceListInitial&) const = default;
};

}  // namespace tarnwell
