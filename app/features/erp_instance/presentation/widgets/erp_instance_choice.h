#pragma once

#include <QPointer>
#include <QPushButton>
#include <cstddef>

namespace tarnwell {

// What the picker keeps across its variants, which a turn of the tablet builds anew: the chosen
// entry, and whether the registration that "Next" started still runs.
struct ErpInstanceChoice {
    std::size_t chosen = 0;
    bool registering = false;
    // The "Next" on screen now; it comes back once the registration has ended.
    QPointer<QPushButton> next;
};

}  // namespace tarnwell
