/*
 * Holds the type-erased half of the locator: the header's templates turn a type into a type_index
 * and call in here. Registration fills an entry, and instanceOf serves it according to its kind.
 * An asynchronous singleton goes through runAsync and createAsync to settle, which stores the
 * result and resumes the coroutines that ReadyAwaiter has parked in the entry.
 */
#include "service_locator.h"

#include <cxxabi.h>

namespace tarnwell {

namespace {

std::string readableName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must be released with free; the returned
    // string is a copy.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

ServiceLocator& sl() {
    static ServiceLocator locator;
    return locator;
}

void ServiceLocator::reset() {
    entries_.clear();
    creations_.clear();
    ++generation_;
}

ServiceLocator::Entry& ServiceLocator::addEntry(std::type_index type, const char* name, Kind kind,
                                                std::function<std::shared_ptr<void>()> make) {
    // Tested before operator[] below, which would otherwise silently hand back the existing entry.
    if (entries_.contains(type)) {
        throw std::logic_error("Type " + readableName(name) + " is already registered");
    }
    Entry& entry = entries_[type];
    entry.kind = kind;
    entry.make = std::move(make);
    entry.ready = kind != Kind::AsyncSingleton;
    return entry;
}

ServiceLocator::Entry& ServiceLocator::entryOf(std::type_index type, const char* name) {
    auto found = entries_.find(type);
    if (found == entries_.end()) {
        throw std::logic_error("Type " + readableName(name) + " is not registered");
    }
    return found->second;
}

std::shared_ptr<void> ServiceLocator::instanceOf(std::type_index type, const char* name) {
    Entry& entry = entryOf(type, name);
    switch (entry.kind) {
        case Kind::Factory:
            return entry.make();
        case Kind::LazySingleton:
            // If the factory throws, instance stays empty and the next lookup tries again.
            if (!entry.instance) {
                entry.instance = entry.make();
            }
            return entry.instance;
        case Kind::EagerSingleton:
            return entry.instance;
        case Kind::AsyncSingleton:
            break;
    }
    // A failed creation also counts as settled, so failure is tested as well as ready.
    if (!entry.ready || entry.failure) {
        throw std::logic_error("Type " + readableName(name) + " is not ready yet");
    }
    return entry.instance;
}

void ServiceLocator::runAsync(std::type_index type,
                              std::function<QCoro::Task<std::shared_ptr<void>>()> factory) {
    creations_.push_back(createAsync(type, generation_, std::move(factory)));
}

QCoro::Task<void> ServiceLocator::createAsync(
    std::type_index type, unsigned generation,
    std::function<QCoro::Task<std::shared_ptr<void>>()> factory) {
    std::shared_ptr<void> instance;
    std::exception_ptr failure;
    // The exception is kept rather than thrown, as nobody awaits this task; waitUntilReady
    // rethrows it to those who wait.
    try {
        instance = co_await factory();
    } catch (...) {
        failure = std::current_exception();
    }
    settle(type, generation, std::move(instance), failure);
}

void ServiceLocator::settle(std::type_index type, unsigned generation,
                            std::shared_ptr<void> instance, std::exception_ptr failure) {
    auto found = entries_.find(type);
    if (generation != generation_ || found == entries_.end()) {
        return;  // reset while it was being created
    }
    Entry& entry = found->second;
    entry.instance = std::move(instance);
    entry.failure = failure;
    // Set before the waiters run, since they may look the type up at once. Their list is moved out
    // first, so the loop does not depend on the entry.
    entry.ready = true;
    for (std::coroutine_handle<> waiter : std::exchange(entry.waiters, {})) {
        waiter.resume();
    }
}

bool ServiceLocator::ReadyAwaiter::await_ready() const {
    auto found = locator.entries_.find(type);
    if (found == locator.entries_.end()) {
        throw std::logic_error("Type " + readableName(type.name()) + " is not registered");
    }
    // True after a failure too, so a late waiter goes on without suspending and gets the stored
    // exception.
    return found->second.ready;
}

void ServiceLocator::ReadyAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // The entry exists, because await_ready has just found it.
    locator.entries_.at(type).waiters.push_back(handle);
}

}  // namespace tarnwell
