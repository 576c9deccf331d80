#pragma once

#include <QString>

class QNetworkReply;

namespace tarnwell::network {

// The words for a reply that failed on the way, without an answer to go by: the time limit that
// ended it, the refusal to send it a second time, or Qt's own text.
QString failureTextOf(const QNetworkReply& reply);

}  // namespace tarnwell::network
