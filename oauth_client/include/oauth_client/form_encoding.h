#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace tarnwell::oauth {

// Names and values in their order, as a query or a form body carries them.
using FormFields = std::vector<std::pair<QString, QString>>;

// application/x-www-form-urlencoded: letters, digits and "-._~" stay, a blank becomes "+", every
// other byte of the UTF-8 form becomes "%" and two upper-case hexadecimal digits.
class FormEncoding {
public:
    static QString encodeComponent(const QString& text);
    // "name=value" items joined with "&"; names are written unchanged.
    static QString join(const FormFields& fields);
};

}  // namespace tarnwell::oauth
