#pragma once

namespace tarnwell {

// The system's text scale factor, by which scaled text styles grow. The desktop reports none
// of its own, so it is 1 unless the platform side sets it.
class SystemTextScale {
public:
    static double factor();
    static void setFactor(double factor);
};

}  // namespace tarnwell
