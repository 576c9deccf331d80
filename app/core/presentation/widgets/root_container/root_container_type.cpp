/*
 * Turns a page's C++ type into a key that compares by type index and a short name for display, cut
 * from the demangled type name.
 */
#include "root_container_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "root_container.h"

namespace tarnwell {

namespace {

QString className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const QString qualified = QString::fromLatin1(status == 0 ? demangled.get() : type.name());
    const qsizetype separator = qualified.lastIndexOf(QStringLiteral("::"));
    // Skips the two colons: "tarnwell::RootContainer" gives "RootContainer".
    return separator < 0 ? qualified : qualified.mid(separator + 2);
}

}  // namespace

RootContainerType::RootContainerType(const std::type_info& type)
    : index_(type), name_(className(type)) {
}

RootContainerType RootContainerType::of(const RootContainer& page) {
    return RootContainerType(typeid(page));
}

}  // namespace tarnwell
