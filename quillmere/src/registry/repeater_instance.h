#pragma once

#include <QString>

namespace quillmere {

// One instance of a repeater: the repeater's id and the instance number.
struct RepeaterInstance {
    QString repeaterId;
    qint64 index = 0;

    bool operator==(const RepeaterInstance&) const = default;
};

}  // namespace quillmere
