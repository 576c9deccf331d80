#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "text_run.h"

class QWidget;

namespace tarnwell {

class INameWidget;
class TextRunsView;

// Builds the runs of a list of links: one tappable run per value, ", " between neighbours and
// none after the last.
class ContactLinks {
public:
    using RunOf = std::function<TextRun(const QString& value, const QWidget* context)>;
    using AddressOf = std::function<QUrl(const QString& value)>;

    // Each run's tap opens its address, with the view as the owner of the request.
    static QList<TextRun> listRuns(const QStringList& values, const RunOf& runOf,
                                   const AddressOf& addressOf, TextRunsView* view,
                                   const QWidget* context);
    // One start-aligned text of the name in its view's style, a gap of 8 and the links.
    using LinksOf = std::function<QList<TextRun>(TextRunsView* view, const QWidget* context)>;
    static QWidget* namedList(const INameWidget* name, const LinksOf& links,
                              const QWidget* context);
    // The links alone.
    static QWidget* list(const LinksOf& links, const QWidget* context);
    // Makes the run a link that opens the address.
    static TextRun linked(TextRun run, const QUrl& address, TextRunsView* view);
};

}  // namespace tarnwell
