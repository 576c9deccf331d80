/*
 * Checks when a finished reply counts as cut short, by pairing a promised content length and
 * encoding with a number of received bytes. The received count is passed in separately, so the
 * fake reply needs headers but no body.
 */
#include "core/network/cut_short_reply.h"

#include <gtest/gtest.h>

#include <QNetworkReply>
#include <optional>

namespace tarnwell::testing {

namespace {

// A finished reply with the headers a server sent and no body of its own.
class HeaderOnlyReply final : public QNetworkReply {
public:
    HeaderOnlyReply(std::optional<qint64> contentLength, const QByteArray& encoding) {
        // Zero is a real promise and is set as a header; only an absent value leaves the header
        // out.
        if (contentLength) {
            setHeader(QNetworkRequest::ContentLengthHeader, *contentLength);
        }
        if (!encoding.isEmpty()) {
            setRawHeader("Content-Encoding", encoding);
        }
        open(QIODevice::ReadOnly);
        setFinished(true);
    }
    void abort() override {}

protected:
    // Reports that there is nothing to read, whatever size is asked for.
    qint64 readData(char*, qint64) override { return -1; }
};

}  // namespace

TEST(CutShortReplyTest, ABodyShorterThanItsPromisedLengthIsCutShort) {
    const struct {
        const char* name;
        std::optional<qint64> contentLength;
        // Content-Length counts encoded bytes. With gzip, 4 decoded bytes against a promised 10
        // prove nothing, while with identity or no encoding the same numbers mean that 6 bytes are
        // missing.
        QByteArray encoding;
        qint64 received;
        bool cutShort;
    } cases[] = {
        {"no length promised", std::nullopt, {}, 0, false},
        {"whole body", 10, {}, 10, false},
        {"empty body promised", 0, {}, 0, false},
        {"headers only, body promised", 10, {}, 0, true},
        {"part of the body", 10, {}, 4, true},
        {"identity encoding, part of the body", 10, "identity", 4, true},
        {"compressed body decoded to another length", 10, "gzip", 4, false},
    };
    for (const auto& testCase : cases) {
        HeaderOnlyReply reply(testCase.contentLength, testCase.encoding);
        EXPECT_EQ(isCutShort(reply, testCase.received), testCase.cutShort) << testCase.name;
    }
}

}  // namespace tarnwell::testing
