/*
 * Solves the damped spring equation once, in the constructor, and then evaluates it for any time.
 * The sign of the discriminant picks one of three solution forms, and x, dx and isDone read the
 * coefficients stored for that form. Positions are kept as distances from the rest point, which x
 * adds back.
 */
#include "quillmere/src/custom_widgets/spring_simulation.h"

#include <cmath>

namespace quillmere {

SpringSimulation::SpringSimulation(Spring spring, double start, double end, double velocity)
    : end_(end) {
    const double distance = start - end;
    // Mass 1, stiffness 100 and damping 20 give 400 - 400 = 0, the critical case; less damping
    // makes it negative and the spring swings past its end.
    const double cmk = spring.damping * spring.damping - 4 * spring.mass * spring.stiffness;
    if (cmk == 0) {
        kind_ = Kind::critical;
        r1_ = -spring.damping / (2 * spring.mass);
        c1_ = distance;
        // Chosen so that the slope at time 0, r1 * c1 + c2, equals the starting velocity.
        c2_ = velocity - r1_ * distance;
    } else if (cmk > 0) {
        kind_ = Kind::over;
        const double root = std::sqrt(cmk);
        r1_ = (-spring.damping - root) / (2 * spring.mass);
        r2_ = (-spring.damping + root) / (2 * spring.mass);
        // Solves c1 + c2 = distance and r1 * c1 + r2 * c2 = velocity; the roots differ here, so
        // the divisor is not zero.
        c2_ = (velocity - r1_ * distance) / (r2_ - r1_);
        c1_ = distance - c2_;
    } else {
        kind_ = Kind::under;
        w_ = std::sqrt(4 * spring.mass * spring.stiffness - spring.damping * spring.damping)
             / (2 * spring.mass);
        r1_ = -spring.damping / (2 * spring.mass);
        c1_ = distance;
        c2_ = (velocity - r1_ * distance) / w_;
    }
}

double SpringSimulation::x(double t) const {
    switch (kind_) {
        case Kind::critical:
            return end_ + (c1_ + c2_ * t) * std::exp(r1_ * t);
        case Kind::over:
            return end_ + c1_ * std::exp(r1_ * t) + c2_ * std::exp(r2_ * t);
        case Kind::under:
            return end_ + std::exp(r1_ * t) * (c1_ * std::cos(w_ * t) + c2_ * std::sin(w_ * t));
    }
    return end_;
}

double SpringSimulation::dx(double t) const {
    switch (kind_) {
        case Kind::critical: {
            const double power = std::exp(r1_ * t);
            return r1_ * (c1_ + c2_ * t) * power + c2_ * power;
        }
        case Kind::over:
            return c1_ * r1_ * std::exp(r1_ * t) + c2_ * r2_ * std::exp(r2_ * t);
        case Kind::under: {
            const double power = std::exp(r1_ * t);
            const double cosine = std::cos(w_ * t);
            const double sine = std::sin(w_ * t);
            return power * (c2_ * w_ * cosine - c1_ * w_ * sine)
                   + r1_ * power * (c2_ * sine + c1_ * cosine);
        }
    }
    return 0;
}

bool SpringSimulation::isDone(double t) const {
    // Both tests are needed: an underdamped spring crosses its rest point while still moving fast.
    return std::abs(x(t) - end_) < kTolerance && std::abs(dx(t)) < kTolerance;
}

}  // namespace quillmere
