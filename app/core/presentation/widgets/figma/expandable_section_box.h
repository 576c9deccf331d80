#pragma once

#include "core/presentation/json_output_definition_mapper/header.h"
#include "i_section_box.h"
#include "text_run.h"

namespace tarnwell {

// A box of rows under a header of the output definition that opens and closes them.
class ExpandableSectionBox : public ISectionBox {
public:
    ExpandableSectionBox(ElementContentList elementContentList, Header header)
        : ISectionBox(std::move(elementContentList)), header_(std::move(header)) {}

    const Header& header() const { return header_; }

    // An ExpandableExtension of the rows.
    QWidget* build(const QWidget* context) const override;

    // True when the header does not say.
    static bool expandedByDefault(const Header& header);
    // "Label: " in the name style, a gap of 8 when a value follows, the expanded value in the
    // value style; empty when the header has neither.
    static QList<TextRun> expandedHeaderSpans(const Header& header, const QWidget* context);
    // By header type: "Label:" and a gap of 8, then the value, for a text header; one run per
    // value item for a multi-value header (none when the value is no list of value objects);
    // nothing for any other type.
    static QList<TextRun> headerSpans(const Header& header, const QWidget* context);

private:
    Header header_;
};

}  // namespace tarnwell
