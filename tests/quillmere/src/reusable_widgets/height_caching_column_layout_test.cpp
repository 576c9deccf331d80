/*
 * Compares a column layout that caches its heights with a plain QVBoxLayout holding the same
 * children. The same change is made to both hosts, after which both are asked for their heights at
 * several widths and must agree. The plain column serves as the reference, so no height in pixels
 * is written down and the test does not depend on the fonts of the machine.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "quillmere/src/reusable_widgets/height_caching_column_layout.h"

namespace quillmere::testing {
namespace {

// Two columns side by side, one caching and one plain, holding the same children. Every change
// made to both must show in the caching one's answers just as in the plain one's.
struct Twins {
    Twins() {
        for (QWidget* host : {&cachingHost, &plainHost}) {
            // Both columns are handled as QVBoxLayout from here on, so they are filled by the same
            // calls and can differ only in the caching.
            QVBoxLayout* column =
                host == &cachingHost ? new HeightCachingColumnLayout(host) : new QVBoxLayout(host);
            auto* label = new QLabel(QStringLiteral("A caption that wraps"), host);
            // Wrapping makes the label's height depend on the width, without which the heights for
            // different widths would tell little.
            label->setWordWrap(true);
            column->addWidget(label);
            column->addWidget(new QLabel(QStringLiteral("Second"), host));
        }
    }

    // The index follows the order of adding: 0 is the wrapping caption and 1 the second label.
    QLabel* label(QWidget& host, int index) const {
        return qobject_cast<QLabel*>(host.layout()->itemAt(index)->widget());
    }

    // Asking also gives the caching layout the chance to store its answers, so each call prepares
    // the stale values that the next change has to drop.
    void expectSameAnswers(const char* when) {
        for (const int width : {80, 160, 400}) {
            EXPECT_EQ(cachingHost.layout()->totalHeightForWidth(width),
                      plainHost.layout()->totalHeightForWidth(width))
                << when << " at width " << width;
            EXPECT_EQ(cachingHost.layout()->totalMinimumHeightForWidth(width),
                      plainHost.layout()->totalMinimumHeightForWidth(width))
                << when << " at width " << width;
        }
    }

    QWidget cachingHost;
    QWidget plainHost;
};

TEST(HeightCachingColumnLayoutTest, AnswersAsAPlainColumnAfterEachKindOfChange) {
    struct Change {
        const char* name;
        std::function<void(Twins&, QWidget&)> apply;
    };
    // The changes add up in this order on one pair of hosts, so the new child, for instance, joins
    // a column that already has a hidden label, a larger font and new margins.
    const std::vector<Change> changes{
        {"a longer text",
         [](Twins& twins, QWidget& host) {
             twins.label(host, 0)->setText(
                 QStringLiteral("A caption that now runs over many more words than before"));
         }},
        {"a hidden child",
         [](Twins& twins, QWidget& host) {
             twins.label(host, 1)->hide();
         }},
        {"a larger font",
         [](Twins& twins, QWidget& host) {
             QFont font = twins.label(host, 0)->font();
             font.setPointSize(font.pointSize() * 3);
             twins.label(host, 0)->setFont(font);
         }},
        {"new margins",
         [](Twins&, QWidget& host) {
             host.layout()->setContentsMargins(5, 17, 5, 23);
         }},
        {"a new child",
         [](Twins&, QWidget& host) {
             host.layout()->addWidget(new QLabel(QStringLiteral("Third"), &host));
         }},
    };
    Twins twins;
    twins.cachingHost.show();
    twins.plainHost.show();
    // This must come before the first change: with nothing cached yet, a layout that fails to drop
    // old heights would go unnoticed.
    twins.expectSameAnswers("at first");
    for (const Change& change : changes) {
        change.apply(twins, twins.cachingHost);
        // Both hosts are changed before they are compared, otherwise the answers would differ for
        // that reason alone.
        change.apply(twins, twins.plainHost);
        twins.expectSameAnswers(change.name);
    }
}

}  // namespace
}  // namespace quillmere::testing
