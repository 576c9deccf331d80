#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace quillmere {

// Rewrites a field's text as it is typed: given the text before and after an edit, the text
// the field keeps.
using TextInputFormatter = std::function<QString(const QString& before, const QString& after)>;
using TextInputFormatters = std::vector<TextInputFormatter>;

}  // namespace quillmere
