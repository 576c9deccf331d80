#pragma once

#include <QHash>
#include <QString>

namespace tarnwell::mapview {

// When a tile that failed may be asked again: a 404 never again in this run, any other failure
// (an error status, a dropped connection, a timeout) no sooner than kRetryDelayMs later.
class TileRetryPolicy {
public:
    static constexpr qint64 kRetryDelayMs = 10'000;
    static constexpr int kNotFoundStatus = 404;

    // `httpStatus` is 0 when no answer came.
    void recordFailure(const QString& name, int httpStatus, qint64 nowMs);
    void recordSuccess(const QString& name) { failures_.remove(name); }
    bool mayRequest(const QString& name, qint64 nowMs) const;

private:
    struct Failure {
        bool permanent = false;
        qint64 atMs = 0;
    };
    QHash<QString, Failure> failures_;
};

}  // namespace tarnwell::mapview
