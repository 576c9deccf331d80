/*
 * Compares, hashes and prints failures through their base class.
 */
#include "i_failure.h"

#include <QHash>
#include <cstring>
#include <typeinfo>

namespace tarnwell {

bool IFailure::operator==(const IFailure& other) const {
    // typeid sees the dynamic type, so a DBFailure and a ServiceFailure with the same texts
    // differ.
    return typeid(*this) == typeid(other) && message_ == other.message_ && detail_ == other.detail_;
}

size_t IFailure::hash() const {
    // Covers the parts that operator== compares, so equal failures hash alike. The view hashes the
    // name's characters, not its address.
    return qHashMulti(0, QByteArrayView(className()), message_, detail_);
}

std::ostream& operator<<(std::ostream& stream, const IFailure& failure) {
    return stream << failure.className() << "(" << failure.message().toStdString() << ", "
                  << failure.detail().toStdString() << ")";
}

}  // namespace tarnwell
