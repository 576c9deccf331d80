// The style choices of the marker, line and polygon layers, row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/location_line_style.h"
#include "features/location_feature/location/presentation/location_marker_style.h"
#include "features/location_feature/location/presentation/location_polygon_style.h"

namespace tarnwell {
namespace {

// The fallback for a symbol whose colour is missing or unreadable; no case passes it in as input.
const QRgb kBlue = 0xFF2196F3;
const QRgb kRed = 0xFFFF0000;
const QRgb kGreen = 0xFF00FF00;
// The same colour as the text below, one form to compare with and one to pass in.
const QRgb kTypeColour = 0xFF123456;
const QString kTypeColourText = QStringLiteral("#123456");

using Rendered = LocationExternalRendererModel;

// Wraps a row together with how it was found, because some fallbacks depend on that and not on the
// row. An empty resolution, written {} in the tables, means no symbol was found.
RendererResolution found(Rendered renderer, RendererMatch match) {
    return {std::make_shared<const Rendered>(std::move(renderer)), match};
}

// Sets the four outline and colour fields only. The opacity stays unset, so fills in the outline
// table get the default alpha.
Rendered withOutline(std::optional<QString> colour, std::optional<QString> outlineColour,
                     std::optional<std::int64_t> outlineWidth,
                     std::optional<QString> outlineStyle) {
    Rendered renderer;
    renderer.colour = std::move(colour);
    renderer.outlineColour = std::move(outlineColour);
    renderer.outlineWidth = outlineWidth;
    renderer.outlineStyle = std::move(outlineStyle);
    return renderer;
}

TEST(LocationMarkerStyleTest, TheSymbolOrTheLocationGivesSizeAngleColourAndLook) {
    MapLocationModel location;
    location.icon = QStringLiteral("House");
    location.colour = QStringLiteral("#FF0000");
    // Has no colour on purpose: the table uses this row twice, and only the kind of match decides
    // between the location's red and the fallback blue.
    Rendered sized;
    sized.width = 30;
    sized.height = 50;
    sized.angle = 1.5708;
    Rendered picture;
    // Present but empty. The style must ask whether image data exists, not whether it has content.
    picture.imageData = QString();
    picture.imageName = QStringLiteral("tree");
    picture.colour = QStringLiteral("00FF00");
    Rendered flat;
    flat.width = 0;
    flat.height = -4;

    struct Case {
        const char* what;
        RendererResolution resolution;
        double width, height, angle;
        QRgb color;
        bool picture;
    };
    // Where the symbol gives no width or height, 42 is used, as in the first row and the picture
    // row. A given 0 or -4 is not treated as missing.
    const Case cases[] = {
        {"no symbol: the location's icon and colour", {}, 42, 42, 0, kRed, false},
        {"the location's own symbol without a colour takes the location's",
         found(sized, RendererMatch::bySymbol), 30, 50, 1.5708, kRed, false},
        {"a row of the renderer alone without a colour is blue",
         found(sized, RendererMatch::byRenderer), 30, 50, 1.5708, kBlue, false},
        {"image data, even empty, makes a picture", found(picture, RendererMatch::byRenderer), 42,
         42, 0, kGreen, true},
        {"sizes of 0 and below are kept", found(flat, RendererMatch::bySymbol), 0, -4, 0, kRed,
         false},
    };
    for (const Case& item : cases) {
        const auto style = LocationMarkerStyle::of(location, item.resolution);
        EXPECT_EQ(style.width, item.width) << item.what;
        EXPECT_EQ(style.height, item.height) << item.what;
        EXPECT_EQ(style.angle, item.angle) << item.what;
        EXPECT_EQ(style.color.rgba(), item.color) << item.what;
        EXPECT_EQ(style.showsPicture(), item.picture) << item.what;
        // Picture and icon exclude each other: a style has an icon name exactly when it shows no
        // picture.
        EXPECT_EQ(style.iconName.has_value(), !item.picture) << item.what;
    }
}

// One symbol with what both layers make of it, so that a row shows side by side where line and
// polygon differ.
struct OutlineCase {
    const char* what;
    RendererResolution resolution;
    // Line: colour, border colour, border width, record width, highlight border.
    QRgb lineColor, lineBorder;
    // The border width is what is drawn at first; the record width is what is stored with the
    // shape and what its highlight is computed from.
    double lineBorderWidth, lineRecordWidth, lineHighlight;
    // Polygon: fill (0 for none), record colour, border colour, border width, record width,
    // highlight border.
    QRgb fill, recordColor, polygonBorder;
    double polygonBorderWidth, polygonRecordWidth, polygonHighlight;
    bool dotted;
};

// The table of differences between the line and the polygon layer, one row per aspect.
TEST(LocationShapeStylesTest, LinesAndPolygonsReadTheSameSymbolTheirOwnWay) {
    // Without an opacity the fill is at 40 percent: 0.4 * 255 = 102.
    const QRgb blueAt40 = qRgba(0x21, 0x96, 0xF3, 102);
    const QRgb typeAt40 = qRgba(0x12, 0x34, 0x56, 102);
    const QRgb redAt102 = qRgba(255, 0, 0, 102);
    // Highlight borders are the record width times 1.5, so 4 gives 6 and a missing width, taken as
    // 1, gives 1.5. An outline width of 0 splits the layers: the line draws 0 but records 2, the
    // polygon draws 2 but records 0, and both highlights still come to 3. A missing colour makes
    // the line blue but leaves the polygon unfilled, with a fully transparent record colour.
    const OutlineCase cases[] = {
        {"no symbol: the type's colour, border 2, solid",
         {},
         kTypeColour,
         kTypeColour,
         2,
         2,
         3,
         0,
         typeAt40,
         kTypeColour,
         2,
         2,
         3,
         false},
        {"the full symbol",
         found(withOutline("FF0000", "00FF00", 4, "Solid"), RendererMatch::bySymbol), kRed, kGreen,
         4, 4, 6, redAt102, redAt102, kGreen, 4, 4, 6, false},
        {"no outline colour, found by symbol: the type's colour",
         found(withOutline("FF0000", std::nullopt, 4, "Solid"), RendererMatch::bySymbol), kRed,
         kTypeColour, 4, 4, 6, redAt102, redAt102, kTypeColour, 4, 4, 6, false},
        {"no outline colour, found by renderer: blue line border, type's polygon border",
         found(withOutline("FF0000", std::nullopt, 4, "Solid"), RendererMatch::byRenderer), kRed,
         kBlue, 4, 4, 6, redAt102, redAt102, kTypeColour, 4, 4, 6, false},
        {"outline width 0",
         found(withOutline("FF0000", "00FF00", 0, "Solid"), RendererMatch::bySymbol), kRed, kGreen,
         0, 2, 3, redAt102, redAt102, kGreen, 2, 0, 3, false},
        {"no outline width",
         found(withOutline("FF0000", "00FF00", std::nullopt, "Solid"), RendererMatch::bySymbol),
         kRed, kGreen, 1, 1, 1.5, redAt102, redAt102, kGreen, 1, 1, 1.5, false},
        {"no colour: a blue line, an unfilled polygon",
         found(withOutline(std::nullopt, "00FF00", 3, "Solid"), RendererMatch::bySymbol), kBlue,
         kGreen, 3, 3, 4.5, 0, qRgba(0, 0, 0, 0), kGreen, 3, 3, 4.5, false},
        {"an unreadable colour is blue",
         found(withOutline("blue", "00FF00", 3, "Solid"), RendererMatch::bySymbol), kBlue, kGreen,
         3, 3, 4.5, blueAt40, blueAt40, kGreen, 3, 3, 4.5, false},
    };
    for (const OutlineCase& item : cases) {
        const auto line = LocationLineStyle::of(item.resolution, kTypeColourText);
        EXPECT_EQ(line.color.rgba(), item.lineColor) << item.what;
        EXPECT_EQ(line.borderColor.rgba(), item.lineBorder) << item.what;
        EXPECT_EQ(line.borderWidth, item.lineBorderWidth) << item.what;
        EXPECT_EQ(line.recordWidth, item.lineRecordWidth) << item.what;
        // The stroke stays 1 wide in every row; the symbol's outline width goes into the border
        // alone.
        EXPECT_EQ(line.strokeStyle().width, 1.0) << item.what;
        // Built from the record width, as the layer's stored shapes are, so the row with width 0
        // gets its highlight from 2 and not from the drawn 0.
        const LocationMapLine drawnLine{
            .color = line.color, .width = line.recordWidth, .isDotted = item.dotted};
        const auto lineHighlight = LocationLineStyle::highlightOf(drawnLine);
        EXPECT_EQ(lineHighlight.style.borderWidth, item.lineHighlight) << item.what;
        // The highlight's border takes the line's own colour, not its border colour: red, not
        // green, for the full symbol.
        EXPECT_EQ(lineHighlight.style.borderColor, line.color) << item.what;

        const auto polygon = LocationPolygonStyle::of(item.resolution, kTypeColourText);
        // A polygon without a fill compares as 0, the value the table uses for none.
        EXPECT_EQ(polygon.fill ? polygon.fill->rgba() : 0u, item.fill) << item.what;
        EXPECT_EQ(polygon.recordColor.rgba(), item.recordColor) << item.what;
        EXPECT_EQ(polygon.borderColor.rgba(), item.polygonBorder) << item.what;
        EXPECT_EQ(polygon.borderWidth, item.polygonBorderWidth) << item.what;
        EXPECT_EQ(polygon.recordWidth, item.polygonRecordWidth) << item.what;
        const LocationMapPolygon drawnPolygon{.color = polygon.recordColor,
                                              .width = polygon.recordWidth,
                                              .borderColor = polygon.borderColor};
        // For a record width of 0 the highlight has to use 2 instead, since the table expects 2 *
        // 1.5 = 3.
        const auto polygonHighlight = LocationPolygonStyle::highlightOf(drawnPolygon);
        EXPECT_EQ(polygonHighlight.borderWidth, item.polygonHighlight) << item.what;
        // The highlight has a fill even when the polygon has none; it is then the transparent
        // record colour.
        EXPECT_EQ(polygonHighlight.fill->rgba(), item.recordColor) << item.what;
    }
}

TEST(LocationShapeStylesTest, OnlyTheOutlineStyleSolidExactlyIsSolid) {
    // The match is case-sensitive, and a missing style counts as not solid. Dashed names give dots
    // too, as there is no separate outcome for them here.
    const std::optional<QString> styles[] = {
        QStringLiteral("Solid"),  QStringLiteral("solid"),       QStringLiteral("dotted"),
        QStringLiteral("dashed"), QStringLiteral("Dashed line"), std::nullopt};
    for (const auto& outlineStyle : styles) {
        const auto resolution =
            found(withOutline("FF0000", "00FF00", 2, outlineStyle), RendererMatch::byRenderer);
        // A missing style never equals a text, so it falls to the dotted side without a check of
        // its own.
        const auto wanted = outlineStyle == QStringLiteral("Solid")
                                ? mapview::StrokePattern::Solid
                                : mapview::StrokePattern::Dotted;
        const QString what = outlineStyle.value_or(QStringLiteral("(none)"));
        EXPECT_EQ(LocationLineStyle::of(resolution, kTypeColourText).pattern, wanted)
            << what.toStdString();
        EXPECT_EQ(LocationPolygonStyle::of(resolution, kTypeColourText).pattern, wanted)
            << what.toStdString();
    }
}

TEST(LocationShapeStylesTest, TheFillAlphaComesFromTheOpacityAlone) {
    struct Case {
        // Valid from 0 to 1. Anything above counts as not given, so 1.5 ends at the default 102,
        // while negative values and NaN end at 0.
        std::optional<double> opacity;
        int alpha;
    };
    // The product with 255 is cut off, not rounded: 0.5 * 255 = 127.5 gives 127.
    const Case cases[] = {{0.5, 127},
                          {1.0, 255},
                          {1.5, 102},
                          {std::nullopt, 102},
                          {0.0, 0},
                          // Below zero is held at no alpha, not a negative one.
                          {-0.5, 0},
                          {std::nan(""), 0}};
    for (const Case& item : cases) {
        // Eight digits carry an alpha of their own, which the opacity replaces.
        Rendered renderer = withOutline("40FF0000", "00FF00", 2, "Solid");
        renderer.opacity = item.opacity;
        const auto style =
            LocationPolygonStyle::of(found(renderer, RendererMatch::bySymbol), kTypeColourText);
        // Asserted because the next lines read through the optional. An opacity of 0 still has to
        // give a fill, one with alpha 0.
        ASSERT_TRUE(style.fill.has_value());
        // The -99 only labels the row without an opacity in a failure message.
        EXPECT_EQ(style.fill->alpha(), item.alpha) << item.opacity.value_or(-99);
        // Red stays at 255, which shows that the eight digits were read as alpha first and that
        // only the alpha was replaced.
        EXPECT_EQ(style.fill->red(), 255);
    }
}

}  // namespace
}  // namespace tarnwell
