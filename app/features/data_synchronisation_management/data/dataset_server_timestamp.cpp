#include "dataset_server_timestamp.h"

namespace tarnwell {

std::optional<DateTime> DatasetServerTimestamp::parse(const QString& text) {
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    if (!parsed) {
        return std::nullopt;
    }
    return DateTime::fromMicrosecondsSinceEpoch(parsed->millisecondsSinceEpoch() * 1000,
                                                parsed->isUtc());
}

}  // namespace tarnwell
