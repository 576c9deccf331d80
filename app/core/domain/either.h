/*
 * Carries a failure or a result in a variant whose index tells the side: 0 is Left, 1 is Right.
 * Left() and Right() wrap a value in a small tagged struct, and the Either's constructors pick the
 * side from that tag, so a function can return either one without spelling out the full type.
 * Callers take the value out with fold or getOrElse, which deal with both sides, or with right()
 * and left(), which throw on the wrong one.
 */
#pragma once

#include <utility>
#include <variant>

#include "core/error/exception.h"
#include "text_form.h"

namespace tarnwell {

template <typename L>
struct LeftValue {
    L value;
};
template <typename R>
struct RightValue {
    R value;
};

// The decayed type drops references, so the wrapper holds its own value: an lvalue is copied in,
// an rvalue moved.
template <typename L>
LeftValue<std::decay_t<L>> Left(L&& value) {
    return {std::forward<L>(value)};
}
template <typename R>
RightValue<std::decay_t<R>> Right(R&& value) {
    return {std::forward<R>(value)};
}
// For operations that succeed with nothing to hand back, as in an Either<AnyFailure, Unit>.
inline RightValue<Unit> Right() {
    return {unit};
}

// The result of an operation that can fail: a failure on the Left or a result on the Right,
// never both.
template <typename L, typename R>
class Either {
public:
    // The wrapped type may differ from L as long as L can be built from it, which is how a
    // DBFailure becomes the Left of an Either<AnyFailure, R>. The index, not the type, selects the
    // side, so L and R may be the same type.
    template <typename L2>
    requires std::constructible_from<L, L2> Either(LeftValue<L2> left)
        : value_(std::in_place_index<0>, std::move(left.value)) {}
    template <typename R2>
    requires std::constructible_from<R, R2> Either(RightValue<R2> right)
        : value_(std::in_place_index<1>, std::move(right.value)) {}

    bool isLeft() const { return value_.index() == 0; }
    bool isRight() const { return value_.index() == 1; }

    // Only the callback of the held side runs. Both calls stand in one conditional expression, so
    // their results need a common type.
    template <typename OnLeft, typename OnRight>
    auto fold(OnLeft&& onLeft, OnRight&& onRight) const {
        return isLeft() ? std::forward<OnLeft>(onLeft)(std::get<0>(value_))
                        : std::forward<OnRight>(onRight)(std::get<1>(value_));
    }

    // Runs orElse only on a Left, without showing it the failure; a Right is copied out.
    template <typename OrElse>
    R getOrElse(OrElse&& orElse) const {
        return isRight() ? std::get<1>(value_) : R(std::forward<OrElse>(orElse)());
    }

    // For callers that have already excluded the other side; reading the wrong side throws.
    const R& right() const {
        if (isLeft()) {
            throw Exception(QStringLiteral("Expected a Right value but got a Left value: ")
                            + textForm(std::get<0>(value_)));
        }
        return std::get<1>(value_);
    }
    const L& left() const {
        if (isRight()) {
            throw Exception(QStringLiteral("Expected a Left value but got a Right value: ")
                            + textForm(std::get<1>(value_)));
        }
        return std::get<0>(value_);
    }

    // Equal means the same side and equal values, so a Left differs from a Right even when L and R
    // are one type.
    bool operator==(const Either& other) const = default;

private:
    std::variant<L, R> value_;
};

}  // namespace tarnwell
