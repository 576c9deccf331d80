#pragma once

namespace quillmere {

// A damped spring pulling a value from its start towards a rest point, as a function of time:
// the motion of a mass on a spring with damping, from rest or with a starting velocity.
class SpringSimulation final {
public:
    struct Spring {
        double mass;
        double stiffness;
        double damping;
    };

    static constexpr double kTolerance = 0.001;

    SpringSimulation(Spring spring, double start, double end, double velocity);

    // Position and velocity after the given seconds.
    double x(double seconds) const;
    double dx(double seconds) const;
    // Within the tolerance of the rest point and all but still.
    bool isDone(double seconds) const;

private:
    enum class Kind { critical, under, over };

    double end_;
    Kind kind_;
    // Coefficients of the solution; their meaning depends on the kind.
    double r1_ = 0;
    double r2_ = 0;
    double c1_ = 0;
    double c2_ = 0;
    double w_ = 0;
};

}  // namespace quillmere
