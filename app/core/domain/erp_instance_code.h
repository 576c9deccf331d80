#pragma once

#include <QString>

namespace tarnwell {

// An ERP instance code names the instance's folders on disk, so only codes made of letters,
// digits, '-', '_' and '.' are taken from the server, starting with a letter or digit, not
// ending with '.' and at most 64 long: no separators, no "." or "..", no Windows device name
// ("NUL", "COM1.x"), nothing a file system reads specially.
class ErpInstanceCode {
public:
    static constexpr int kMaxLength = 64;

    static bool isSafe(const QString& code);
    // Throws std::invalid_argument for a code that is not safe.
    static const QString& requireSafe(const QString& code);
};

}  // namespace tarnwell
