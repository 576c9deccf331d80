#pragma once

#include <QString>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>

#include "quillmere/src/core/value.h"

namespace quillmere::testing {

// Far less than the main thread's stack, so that a walk recursing once per level of a deep
// value crashes the test instead of passing there.
inline constexpr uint kSmallStackBytes = 1024 * 1024;
// Deep enough to overflow any stack one frame per level.
inline constexpr int kHostileDepth = 100'000;

// Runs the work on a thread with a small stack and waits for it; what it throws is thrown here.
inline void onSmallStack(const std::function<void()>& work) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    thread->setStackSize(kSmallStackBytes);
    thread->start();
    thread->wait();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// JSON text of maps nested depth levels deep, {"a":{"a":...}}, with the innermost holding 1.
inline QString nestedMapsText(int depth) {
    return QStringLiteral("{\"a\":").repeated(depth - 1) + QStringLiteral("{\"a\":1}")
           + QString(depth - 1, QLatin1Char('}'));
}

// JSON text of lists nested depth levels deep, [[...[1]...]].
inline QString nestedListsText(int depth) {
    return QString(depth, QLatin1Char('[')) + QLatin1Char('1') + QString(depth, QLatin1Char(']'));
}

// Maps nested depth levels deep, built without copying (a copy recurses per level).
inline Value nestedMaps(int depth) {
    Value value = 1;
    for (int level = 0; level < depth; ++level) {
        ValueMap map;
        map.insert(QStringLiteral("a"), std::move(value));
        value = Value(std::move(map));
    }
    return value;
}

// Lists nested depth levels deep, built without copying.
inline Value nestedLists(int depth) {
    Value value = 1;
    for (int level = 0; level < depth; ++level) {
        ValueList list;
        list.push_back(std::move(value));
        value = Value(std::move(list));
    }
    return value;
}

// A map holding the value under the key, built without copying it.
inline ValueMap mapOf(const QString& key, Value value) {
    ValueMap map;
    map.insert(key, std::move(value));
    return map;
}

}  // namespace quillmere::testing
