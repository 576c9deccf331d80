/*
 * Writes one file's id and download time as JSON, formatting the time field by field.
 */
#include "file_download_request.h"

namespace tarnwell {

namespace {

QString localTimeText(const DateTime& time) {
    const DateTime local = time.toLocal();
    // Zero padding keeps the width fixed: month 3 becomes "03" and millisecond 45 becomes "045".
    return QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
        .arg(local.year(), 4, 10, QLatin1Char('0'))
        .arg(local.month(), 2, 10, QLatin1Char('0'))
        .arg(local.day(), 2, 10, QLatin1Char('0'))
        .arg(local.hour(), 2, 10, QLatin1Char('0'))
        .arg(local.minute(), 2, 10, QLatin1Char('0'))
        .arg(local.second(), 2, 10, QLatin1Char('0'))
        .arg(local.millisecond(), 3, 10, QLatin1Char('0'));
}

}  // namespace

Json FileDownloadRequest::toJson() const {
    Json json = Json::object();
    json["Id"] = id;
    // Both branches are Json because the conditional operator needs a common type.
    json["DownloadedOn"] = downloadedOn ? Json(localTimeText(*downloadedOn)) : Json(nullptr);
    return json;
}

}  // namespace tarnwell
