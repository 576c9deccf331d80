#pragma once

#include <QCoroTask>
#include <QString>
#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tarnwell {

// Finds a service by its type. Four kinds: a lazy singleton made at the first lookup, a factory
// that makes a new instance at every lookup, an eager singleton given at registration, and an
// asynchronous singleton whose creation starts at registration and which may be looked up once
// it is ready. Singletons live as long as the locator; nothing is ever unregistered.
class ServiceLocator {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>()>;
    template <typename T>
    using AsyncFactory = std::function<QCoro::Task<std::shared_ptr<T>>()>;

    template <typename T>
    void registerLazySingleton(Factory<T> factory) {
        add<T>(Kind::LazySingleton,
               [factory = std::move(factory)] { return std::shared_ptr<void>(factory()); });
    }

    template <typename T>
    void registerFactory(Factory<T> factory) {
        add<T>(Kind::Factory,
               [factory = std::move(factory)] { return std::shared_ptr<void>(factory()); });
    }

    template <typename T>
    void registerSingleton(std::shared_ptr<T> instance) {
        Entry& entry = add<T>(Kind::EagerSingleton, {});
        entry.instance = std::move(instance);
    }

    // The factory starts at once and runs on its own; registration does not wait for it.
    template <typename T>
    void registerSingletonAsync(AsyncFactory<T> factory) {
        add<T>(Kind::AsyncSingleton, {});
        startAsync(std::type_index(typeid(T)), std::move(factory));
    }

    // Throws std::logic_error for a type without registration or an asynchronous singleton that
    // is not ready yet.
    template <typename T>
    std::shared_ptr<T> get() {
        return std::static_pointer_cast<T>(
            instanceOf(std::type_index(typeid(T)), typeid(T).name()));
    }

    template <typename T>
    bool isRegistered() const {
        return entries_.contains(std::type_index(typeid(T)));
    }

    // Whether a singleton of the type holds its instance: a lazy one after its first lookup, an
    // eager one always. A factory keeps nothing and never counts as created.
    template <typename T>
    bool isCreated() const {
        auto found = entries_.find(std::type_index(typeid(T)));
        return found != entries_.end() && found->second.instance != nullptr;
    }

    // False for an asynchronous singleton whose creation failed: it never becomes ready.
    template <typename T>
    bool isReady() const {
        auto found = entries_.find(std::type_index(typeid(T)));
        return found != entries_.end() && found->second.ready && !found->second.failure;
    }

    // Completes when the asynchronous singleton is ready; throws what its creation threw.
    template <typename T>
    [[nodiscard]] QCoro::Task<void> waitUntilReady() {
        co_await ReadyAwaiter{*this, std::type_index(typeid(T))};
        Entry& entry = entryOf(std::type_index(typeid(T)), typeid(T).name());
        if (entry.failure) {
            std::rethrow_exception(entry.failure);
        }
    }

    // For tests: forgets every registration.
    void reset();

private:
    enum class Kind { LazySingleton, Factory, EagerSingleton, AsyncSingleton };

    struct Entry {
        Kind kind;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> instance;
        bool ready = false;
        std::exception_ptr failure;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct ReadyAwaiter {
        ServiceLocator& locator;
        std::type_index type;
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };

    template <typename T>
    Entry& add(Kind kind, std::function<std::shared_ptr<void>()> make) {
        return addEntry(std::type_index(typeid(T)), typeid(T).name(), kind, std::move(make));
    }

    template <typename T>
    void startAsync(std::type_index type, AsyncFactory<T> factory) {
        runAsync(type, [factory = std::move(factory)] { return createErased<T>(factory); });
    }

    template <typename T>
    [[nodiscard]] static QCoro::Task<std::shared_ptr<void>> createErased(AsyncFactory<T> factory) {
        co_return std::shared_ptr<void>(co_await factory());
    }

    Entry& addEntry(std::type_index type, const char* name, Kind kind,
                    std::function<std::shared_ptr<void>()> make);
    Entry& entryOf(std::type_index type, const char* name);
    std::shared_ptr<void> instanceOf(std::type_index type, const char* name);
    void runAsync(std::type_index type,
                  std::function<QCoro::Task<std::shared_ptr<void>>()> factory);
    [[nodiscard]] QCoro::Task<void> createAsync(
        std::type_index type, unsigned generation,
        std::function<QCoro::Task<std::shared_ptr<void>>()> factory);
    void settle(std::type_index type, unsigned generation, std::shared_ptr<void> instance,
                std::exception_ptr failure);

    std::unordered_map<std::type_index, Entry> entries_;
    // Asynchronous creations in flight, owned here so that nobody has to await them.
    std::vector<QCoro::Task<void>> creations_;
    // Counts resets, so that a creation started before one cannot settle a later registration.
    unsigned generation_ = 0;
};

// The module's one locator.
ServiceLocator& sl();

}  // namespace tarnwell
