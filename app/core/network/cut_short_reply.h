#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace tarnwell {

// Qt may end a reply without an error when the peer closed the connection part-way through a
// body whose length the headers promised. Such a reply holds fewer bytes than promised and is a
// failure of the connection, never an answer. A decoded (compressed) body is not compared, since
// its length differs from the length sent.
bool isCutShort(const QNetworkReply& reply, qint64 bodyBytes);

}  // namespace tarnwell
