/*
 * Turns the page's stored title and lines into a header and a column of labels. The template
 * bodies are here and not in the header, so other sources link against the instantiations at the
 * end.
 */
#include "map_details_placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"

namespace tarnwell {

template <MapDetailsKind Kind>
DrawerTitle* MapDetailsPlaceholderPage<Kind>::buildTitle() const {
    return new DrawerTitle(this->containerData().title);
}

template <MapDetailsKind Kind>
IDetailsContainer* MapDetailsPlaceholderPage<Kind>::buildDetailsContainer(QWidget*) {
    auto* body = new IDetailsContainer();
    body->setObjectName(QStringLiteral("mapDetailsPlaceholderBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 8, 16, 16);
    for (const QString& line : this->containerData().lines) {
        auto* label = new QLabel(line);
        // Otherwise QLabel would guess the format, and a note such as "<b>x</b>" would lose its
        // tags.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        applyTextStyle(label, FigmaTextTheme::BodyRegularM());
        layout->addWidget(label);
    }
    return body;
}

// A new kind needs its own line here and a matching extern line in the header, or its page will
// not link.
template class MapDetailsPlaceholderPage<MapDetailsKind::location>;
template class MapDetailsPlaceholderPage<MapDetailsKind::registerRecord>;
template class MapDetailsPlaceholderPage<MapDetailsKind::enterpriseJob>;
template class MapDetailsPlaceholderPage<MapDetailsKind::property>;

}  // namespace tarnwell
