/*
 * Hands out a byte array once, front to back; taken_ counts the bytes already read and alone
 * decides how much is left and whether reset() succeeds.
 */
#include "network/single_send_body.h"

#include <algorithm>
#include <cstring>

namespace tarnwell::network {

SingleSendBody::SingleSendBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent), bytes_(std::move(bytes)) {
    // Unbuffered, so that QIODevice reads nothing ahead and taken_ moves only by what a reader
    // asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SingleSendBody::bytesAvailable() const {
    return bytes_.size() - taken_ + QIODevice::bytesAvailable();
}

bool SingleSendBody::reset() {
    return taken_ == 0;
}

qint64 SingleSendBody::readData(char* data, qint64 maxSize) {
    const qint64 left = bytes_.size() - taken_;
    if (left == 0) {
        // The end: a sequential device says so with -1.
        return -1;
    }
    const qint64 count = std::min(left, maxSize);
    std::memcpy(data, bytes_.constData() + taken_, static_cast<std::size_t>(count));
    taken_ += count;
    return count;
}

qint64 SingleSendBody::writeData(const char*, qint64) {
    return -1;
}

}  // namespace tarnwell::network
