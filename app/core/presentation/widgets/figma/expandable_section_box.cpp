/*
 * Turns a header of the output definition into styled text runs and hands them, with the rows, to
 * an ExpandableExtension. build works out both header texts up front, so the card can switch
 * between them without knowing the header. The fonts depend on the device and orientation of the
 * context at that moment. A date that does not parse is shown as written, and a value list of the
 * wrong shape gives no runs.
 */
#include "expandable_section_box.h"

#include "core/error/json_type_error.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/utils/date_time.h"
#include "default_name_widget.h"
#include "default_value_widget.h"
#include "expandable_extension.h"
#include "figma_colors.h"

namespace tarnwell {

namespace {

// The name widget is made only to read its style, so header names share the font of ordinary names
// but take the value colour.
TextStyle nameStyle(const QWidget* context) {
    return DefaultNameWidget(QString()).getStyle(context).withColor(FigmaColors::kValueText);
}

TextStyle valueStyle(const QWidget* context) {
    return DefaultValueWidget(QString()).getStyle(context).withColor(FigmaColors::kValueText);
}

// A JSON value as a header shows it: a text as it stands, nothing for none.
std::optional<QString> headerTextOf(const Json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    // Read with get because dump would keep the JSON quotes and escapes. Other values are shown as
    // JSON, so the number 12 gives 12 and a list keeps its brackets.
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return QString::fromStdString(value.dump());
}

// "dd/MM/yy" of a date entry that parses, in the zone it was written in; the text otherwise.
QString shownValue(const ValueItem& item) {
    // A missing value is treated as empty text.
    const QString text = item.value.value_or(QString());
    const bool dated = item.type == SectionItemType::date || item.type == SectionItemType::dateTime;
    if (!dated) {
        return text;
    }
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    if (!parsed) {
        return text;
    }
    // Each part is padded to two digits and the year cut to its last two: 5 March 2024 gives
    // 05/03/24.
    return QStringLiteral("%1/%2/%3")
        .arg(parsed->day(), 2, 10, QLatin1Char('0'))
        .arg(parsed->month(), 2, 10, QLatin1Char('0'))
        .arg(parsed->year() % 100, 2, 10, QLatin1Char('0'));
}

std::vector<ValueItem> valueItemsOf(const Header& header) {
    try {
        // An absent list counts as an empty one. Only JsonTypeError is caught below; another
        // exception would reach the caller of build.
        return header.valueItems().value_or(std::vector<ValueItem>());
    } catch (const JsonTypeError&) {
        // A list of something other than value objects: nothing to show.
        return {};
    }
}

QList<TextRun> multiValueSpans(const Header& header, const QWidget* context) {
    const TextStyle first = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodyMediumM(), FigmaTextTheme::BodyMediumL(), context);
    const TextStyle others = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodySemiBoldM(), FigmaTextTheme::BodySemiBoldL(), context);
    QList<TextRun> runs;
    for (const ValueItem& item : valueItemsOf(header)) {
        // Only the exact text "Default" gives the regular colour; another value marks the item as
        // flagged.
        const QColor colour = item.colour == QStringLiteral("Default") ? FigmaColors::kRegularText
                                                                       : FigmaColors::kFlagged;
        // The list is still empty only for the first item, which gets the medium weight; the later
        // ones are semi-bold. The last run carries the gap of 8 as well.
        const TextStyle& style = runs.isEmpty() ? first : others;
        runs << TextRun{.text = shownValue(item), .style = style.withColor(colour), .gapAfter = 8};
    }
    return runs;
}

}  // namespace

QWidget* ExpandableSectionBox::build(const QWidget* context) const {
    // The card has no parent yet, so the caller has to take it over.
    auto* card = new ExpandableExtension(
        context, elementContentList(), expandedByDefault(header_), headerSpans(header_, context),
        expandedHeaderSpans(header_, context), header_.trailingIcon);
    return card;
}

bool ExpandableSectionBox::expandedByDefault(const Header& header) {
    return header.expandedByDefault.value_or(true);
}

QList<TextRun> ExpandableSectionBox::expandedHeaderSpans(const Header& header,
                                                         const QWidget* context) {
    QList<TextRun> runs;
    // A JSON null gives no value, and the label then stands alone without a gap.
    const std::optional<QString> value = headerTextOf(header.expandedValue);
    if (header.expandedLabel) {
        runs << TextRun{.text = *header.expandedLabel + QStringLiteral(": "),
                        .style = nameStyle(context),
                        .gapAfter = value ? 8.0 : 0.0};
    }
    if (value) {
        runs << TextRun{.text = *value, .style = valueStyle(context)};
    }
    // An empty list makes the card keep its normal header text while open.
    return runs;
}

QList<TextRun> ExpandableSectionBox::headerSpans(const Header& header, const QWidget* context) {
    switch (header.headerType) {
        case ItemHeaderType::text: {
            QList<TextRun> runs;
            if (header.label) {
                runs << TextRun{.text = *header.label + QLatin1Char(':'),
                                .style = nameStyle(context),
                                .gapAfter = 8};
            }
            // Unlike in the expanded text, this run is added even for a null value, as empty text,
            // so a text header has at least one run.
            runs << TextRun{.text = headerTextOf(header.value).value_or(QString()),
                            .style = valueStyle(context)};
            return runs;
        }
        case ItemHeaderType::multiValue:
            return multiValueSpans(header, context);
        case ItemHeaderType::unknownHeaderType:
            break;
    }
    return {};
}

}  // namespace tarnwell
