#pragma once

namespace quillmere {

// The system's text scale factor, by which the engine's text styles grow. The desktop reports
// none of its own, so it is 1 unless the application sets it.
class SystemTextScale {
public:
    static double factor();
    static void setFactor(double factor);
};

}  // namespace quillmere
