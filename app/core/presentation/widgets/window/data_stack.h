#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwell {

// A last-in, first-out stack; the details framework keeps the pages the user visited in two.
template <typename T>
class DataStack {
public:
    void push(T element) { elements_.push_back(std::move(element)); }

    // Removes and gives the top element. Callers check first; an empty stack throws rather than
    // corrupting memory.
    T pop() {
        if (elements_.empty()) {
            throw std::out_of_range("pop on an empty DataStack");
        }
        T top = std::move(elements_.back());
        elements_.pop_back();
        return top;
    }

    std::optional<T> peekIfAny() const {
        if (elements_.empty()) {
            return std::nullopt;
        }
        return elements_.back();
    }

    // The element just under the top; none when the stack holds fewer than two.
    std::optional<T> peekBelowTopIfAny() const {
        if (elements_.size() < 2) {
            return std::nullopt;
        }
        return elements_[elements_.size() - 2];
    }

    // Takes out every element the predicate holds for, keeping the order of the others; gives
    // how many went.
    template <typename Predicate>
    int removeWhere(Predicate&& predicate) {
        const auto removed = std::erase_if(elements_, std::forward<Predicate>(predicate));
        return static_cast<int>(removed);
    }

    void clear() { elements_.clear(); }
    bool isEmpty() const { return elements_.empty(); }
    bool isNotEmpty() const { return !elements_.empty(); }
    int length() const { return static_cast<int>(elements_.size()); }

    // The elements' text forms in a list's text form, bottom first: "[a, b]".
    QString toString() const {
        QStringList texts;
        for (const T& element : elements_) {
            texts << textOf(element);
        }
        return QStringLiteral("[") + texts.join(QStringLiteral(", ")) + QStringLiteral("]");
    }

private:
    static QString textOf(const T& element) {
        if constexpr (std::convertible_to<T, QString>) {
            return element;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return QString::number(element);
        } else if constexpr (requires { element->toString(); }) {
            return element ? element->toString() : QStringLiteral("null");
        } else {
            return element.toString();
        }
    }

    std::vector<T> elements_;
};

}  // namespace tarnwell
