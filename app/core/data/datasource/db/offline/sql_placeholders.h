#pragma once

#include <QString>
#include <cstddef>

namespace tarnwell {

// "?, ?, …" for that many arguments of an IN list.
QString sqlPlaceholders(std::size_t count);

}  // namespace tarnwell
