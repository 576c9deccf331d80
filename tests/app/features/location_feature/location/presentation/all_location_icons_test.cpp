// The location icon catalogue as built from the icon names and the free faces' metadata.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/icon_face.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/marker_view.h"

namespace tarnwell {
namespace {

// Pins down the shared list of location icons: its length, order, titles, faces, code points and
// lookups by name. The tests reach the list through catalogue(), which sets the shared faces
// folder first, and later tests rely on the positions fixed in kTellingRows, such as 2507 and
// 15422. Expected counts of drawable icons are read separately from the metadata file, so the list
// is checked against its source and not against itself. The missing-face test builds its own list
// from a folder without fonts and leaves the shared one alone.
const QString kFacesFolder = QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome");

// The folder is set before the list is requested because later calls are expected to return the
// same list object, so a folder set after the first call could come too late. Each test calls this
// itself or builds its own list, and so can run alone or in any order.
const QList<FontAwesomeIcon>& catalogue() {
    IconFontFaces::setSharedFolder(kFacesFolder);
    return allLocationIcons();
}

// One expected catalogue entry. For a row marked as missing, codePoint is not compared: lighthouse
// lists 0xE612 here, yet its entry must carry 0.
struct TellingRow {
    qsizetype position;
    const char* title;
    IconFace face;
    char32_t codePoint;
    // The free metadata has no record of the icon: a placeholder with code point 0.
    bool missingFromFreeMetadata = false;
};

// Positions, titles, faces and code points that the catalogue's order and naming rules fix.
const TellingRow kTellingRows[] = {
    {0, "solidZero", IconFace::Solid, 0x30},
    {1, "zero", IconFace::Regular, 0x30},
    {2, "lightZero", IconFace::Light, 0x30},
    {7, "sharpThinZero", IconFace::SharpThin, 0x30},
    {8, "solidOne", IconFace::Solid, 0x31},
    {9, "one", IconFace::Regular, 0x31},
    {88, "solidThreeHundredSixtyDegrees", IconFace::Solid, 0, true},
    {95, "sharpThinThreeHundredSixtyDegrees", IconFace::SharpThin, 0, true},
    {96, "fortyTwoGroup", IconFace::Brands, 0xE080},
    {97, "fiveHundredPx", IconFace::Brands, 0xF26E},
    {98, "solidA", IconFace::Solid, 0x41},
    {99, "a", IconFace::Regular, 0x41},
    {105, "sharpThinA", IconFace::SharpThin, 0x41},
    {2507, "solidBluetooth", IconFace::Solid, 0xF293},
    {2510, "thinBluetooth", IconFace::Thin, 0xF293},
    {2511, "brandsBluetooth", IconFace::Brands, 0xF293},
    {2512, "sharpSolidBluetooth", IconFace::SharpSolid, 0xF293},
    {2515, "sharpThinBluetooth", IconFace::SharpThin, 0xF293},
    {11548, "solidFontAwesome", IconFace::Solid, 0xF2B4},
    {11552, "brandsFontAwesome", IconFace::Brands, 0xF2B4},
    {11556, "sharpThinFontAwesome", IconFace::SharpThin, 0xF2B4},
    {13727, "solidHouse", IconFace::Solid, 0xF015},
    {13729, "lightHouse", IconFace::Light, 0xF015},
    {15178, "lighthouse", IconFace::Regular, 0xE612, true},
    {15422, "solidLocationDot", IconFace::Solid, 0xF3C5},
    {15429, "sharpThinLocationDot", IconFace::SharpThin, 0xF3C5},
    {15462, "solidLocationPin", IconFace::Solid, 0xF041},
    {17049, "solidNfcSymbol", IconFace::Solid, 0xE531},
    {17053, "brandsNfcSymbol", IconFace::Brands, 0xE531},
    {17057, "sharpThinNfcSymbol", IconFace::SharpThin, 0xE531},
    {17492, "page4", IconFace::Brands, 0xF3D7},
    {24711, "solidTree", IconFace::Solid, 0xF1BB},
    {26638, "solidWebAwesome", IconFace::Solid, 0xE682},
    {26642, "brandsWebAwesome", IconFace::Brands, 0xE682},
    {26646, "sharpThinWebAwesome", IconFace::SharpThin, 0xE682},
    {27005, "solidXmark", IconFace::Solid, 0xF00D},
    {27069, "youtube", IconFace::Brands, 0xF167},
    {27070, "solidZ", IconFace::Solid, 0x5A},
    {27077, "sharpThinZ", IconFace::SharpThin, 0x5A},
    {27078, "zhihu", IconFace::Brands, 0xF63F},
};

TEST(LocationIconCatalogue, TellingRowsStandAtTheirPositionsWithTheirGlyphs) {
    const auto& icons = catalogue();
    // The total is 3323 names in eight styles plus 495 brand entries: 26584 + 495 = 27079. A fatal
    // check is needed because the last row reads position 27078, which a shorter list would not
    // have.
    ASSERT_EQ(icons.size(), 27079);
    QStringList placeholderRows;
    // A plain name takes eight consecutive rows, solid first and sharp thin last, as with
    // solidLocationDot at 15422 and sharpThinLocationDot at 15429. A name that is also a brand
    // takes nine, the brand standing after thin: solidBluetooth is 2507, brandsBluetooth 2511 and
    // sharpThinBluetooth 2515.
    for (const TellingRow& row : kTellingRows) {
        SCOPED_TRACE(row.title);
        const FontAwesomeIcon& icon = icons.at(row.position);
        EXPECT_EQ(icon.title(), QLatin1String(row.title));
        EXPECT_EQ(icon.iconData().fontFamily(), iconFaceFamily(row.face));
        if (row.missingFromFreeMetadata) {
            placeholderRows << QLatin1String(row.title);
            EXPECT_EQ(icon.iconData().codePoint(), 0u);
            EXPECT_TRUE(icon.iconData().isPlaceholder());
        } else {
            EXPECT_EQ(icon.iconData().codePoint(), row.codePoint);
        }
    }
    // The rows whose icon only the paid metadata knows.
    EXPECT_EQ(placeholderRows, (QStringList{"solidThreeHundredSixtyDegrees",
                                            "sharpThinThreeHundredSixtyDegrees", "lighthouse"}));
}

TEST(LocationIconCatalogue, NamesStandInTheirOrderWithTheirStyles) {
    const auto& icons = catalogue();
    QStringList firstTen;
    for (qsizetype position = 0; position < 10; ++position) {
        firstTen << icons[position].title();
    }
    EXPECT_EQ(firstTen, (QStringList{"solidZero", "zero", "lightZero", "thinZero", "sharpSolidZero",
                                     "sharpRegularZero", "sharpLightZero", "sharpThinZero",
                                     "solidOne", "one"}));
    // The number names, then name order with brands merged in, and the one displaced brand.
    const QStringList numberIcons{"solidZero",  "solidOne",      "solidTwo",
                                  "solidThree", "solidFour",     "solidFive",
                                  "solidSix",   "solidSeven",    "solidEight",
                                  "solidNine",  "solidZeroZero", "solidThreeHundredSixtyDegrees"};
    for (qsizetype index = 0; index < numberIcons.size(); ++index) {
        // Multiplying by eight works only because none of the twelve number names has a brand row
        // among its styles. Index 11 gives position 88, and the block ends at 95, just before the
        // brand fortyTwoGroup at 96.
        EXPECT_EQ(icons[index * 8].title(), numberIcons[index]);
    }
    const auto positionOf = [&](const char* title) {
        for (qsizetype position = 0; position < icons.size(); ++position) {
            if (icons[position].title() == QLatin1String(title)) {
                return position;
            }
        }
        // The cast gives both returns the type qsizetype, which the lambda's deduced return type
        // requires. No real position is negative, so -1 can stand for a title that was not found.
        return qsizetype(-1);
    };
    // By plain character order '4' comes before 'C', which would put page4 ahead of the
    // pageCaretUp block. It is expected after that block's last style and directly before
    // pagelines.
    EXPECT_LT(positionOf("sharpThinPageCaretUp"), positionOf("page4"));
    EXPECT_EQ(positionOf("page4") + 1, positionOf("pagelines"));
    // Sharp thin ends a name's block and solid opens one, so these two checks place the brand git
    // between the complete gift and glass blocks.
    EXPECT_LT(positionOf("sharpThinGift"), positionOf("git"));
    EXPECT_LT(positionOf("git"), positionOf("solidGlass"));
    // Digits and double capitals stay in every title made of a name.
    for (const char* title :
         {"thinAlien8bit", "solidDiceD10", "sharpThinMp3Player", "solidMoneyBill1Wave",
          "sharpLightArrowDownAZ", "dAndDBeyond", "buyNLarge", "solidJackOLantern", "sharpThinZ"}) {
        // Only presence matters here; a title fails when the search gives -1.
        EXPECT_GE(positionOf(title), 0) << title;
    }
}

TEST(LocationIconCatalogue, CountsPerFaceAndDistinctTitles) {
    const auto& icons = catalogue();
    QHash<QString, int> perFamily;
    QSet<QString> titles;
    QHash<QString, QStringList> byLowerCase;
    QSet<char32_t> codePoints;
    for (const FontAwesomeIcon& icon : icons) {
        ++perFamily[icon.iconData().fontFamily()];
        titles.insert(icon.title());
        byLowerCase[icon.title().toLower()] << icon.title();
        codePoints.insert(icon.iconData().codePoint());
        for (QChar unit : icon.title()) {
            // Titles are limited to ASCII letters and digits. The check is fatal, so the first bad
            // title ends the test instead of repeating the failure across thousands of entries.
            ASSERT_TRUE(unit.unicode() < 0x80 && unit.isLetterOrNumber())
                << icon.title().toStdString();
        }
    }
    for (IconFace face : kIconFaces) {
        // Counting by family name also shows that the faces have distinct families: two faces
        // sharing one name would count 6646 instead of 3323.
        EXPECT_EQ(perFamily.value(iconFaceFamily(face)), face == IconFace::Brands ? 495 : 3323)
            << iconFaceFamily(face).toStdString();
    }
    // Titles are unique when case counts. Ignoring case, one pair still coincides, which the next
    // check allows for.
    EXPECT_EQ(titles.size(), icons.size());
    QList<QStringList> collisions;
    for (const QStringList& same : byLowerCase) {
        if (same.size() > 1) {
            collisions << same;
        }
    }
    // The hash has no fixed order, but with a single expected collision that does not matter.
    // Within the pair the order is the catalogue's: lightHouse at 13729, then lighthouse at 15178.
    EXPECT_EQ(collisions, (QList<QStringList>{{"lightHouse", "lighthouse"}}));
    // Six regular titles start like light ones; their face, not their title, tells the style.
    for (const char* title : {"lightCeiling", "lightEmergency", "lightEmergencyOn", "lightSwitch",
                              "lightSwitchOff", "lightSwitchOn"}) {
        const auto found = std::find_if(
            icons.begin(), icons.end(),
            [&](const FontAwesomeIcon& icon) { return icon.title() == QLatin1String(title); });
        ASSERT_NE(found, icons.end()) << title;
        // Regular titles carry no style prefix, so lightSwitch is the regular style of an icon
        // whose own name begins with "light", not the light style of "switch".
        EXPECT_EQ(found->iconData().fontFamily(), iconFaceFamily(IconFace::Regular)) << title;
    }
}

TEST(LocationIconCatalogue, ASecondReadGivesTheSameList) {
    const auto& first = catalogue();
    const auto& second = allLocationIcons();
    // Comparing addresses shows that the list is shared and not rebuilt or copied for each call,
    // so pointers to its entries can be compared across calls.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.size(), 27079);
}

// What the metadata says each face of the free build draws, read here from the metadata itself.
QHash<QString, int> drawableCountsFromMetadata() {
    QFile file(QStringLiteral(TARNWELL_ICON_METADATA));
    // A fatal assertion cannot be used in a function that returns a value. If the file does not
    // open, the parsed object is empty, the counts stay empty and the caller's comparison shows
    // the mismatch.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject records = QJsonDocument::fromJson(file.readAll()).object();
    const QHash<QString, IconFace> faceOfStyle{
        {"solid", IconFace::Solid}, {"regular", IconFace::Regular}, {"brands", IconFace::Brands}};
    QHash<QString, int> counts;
    for (const QJsonValue& record : records) {
        // Missing keys turn into empty objects and arrays, so a record without free styles simply
        // adds nothing.
        const QJsonArray styles =
            record.toObject().value("familyStylesByLicense").toObject().value("free").toArray();
        for (const QJsonValue& style : styles) {
            const QJsonObject pair = style.toObject();
            // An icon free in both solid and regular adds one to each face. Checking that the
            // style is known matters because value() would return a default face for an unknown
            // one.
            if (pair.value("family").toString() == "classic"
                && faceOfStyle.contains(pair.value("style").toString())) {
                ++counts[iconFaceFamily(faceOfStyle.value(pair.value("style").toString()))];
            }
        }
    }
    return counts;
}

TEST(LocationIconCatalogue, EntriesDrawExactlyWhereTheFreeFacesHaveTheIcon) {
    const auto& icons = catalogue();
    QHash<QString, int> drawable;
    const IconFontFaces& faces = IconFontFaces::shared();
    QSet<QString> solidPaidOnly;
    for (const FontAwesomeIcon& icon : icons) {
        const IconGlyph& glyph = icon.iconData();
        if (!glyph.isPlaceholder()) {
            // A family gets a key only once it has a drawable entry. The metadata counts work the
            // same way, so for the two hashes to be equal, the light, thin and sharp faces must be
            // absent, not present with zero.
            ++drawable[glyph.fontFamily()];
            EXPECT_TRUE(faces.faceOfFamily(glyph.fontFamily()).supportsCharacter(glyph.codePoint()))
                << icon.title().toStdString();
        }
    }
    EXPECT_EQ(drawable, drawableCountsFromMetadata());
    // The icons that only the paid metadata has carry no code point and never draw; a namesake
    // whose free record is its brand keeps the code point but draws only as a brand.
    for (const FontAwesomeIcon& icon : icons) {
        // Code point 0 is the test here, not the placeholder flag, because the two differ:
        // solidBluetooth is a placeholder but keeps 0xF293, so it is not collected.
        if (icon.iconData().fontFamily() == iconFaceFamily(IconFace::Solid)
            && icon.iconData().codePoint() == 0) {
            solidPaidOnly.insert(icon.title());
            EXPECT_TRUE(icon.iconData().isPlaceholder()) << icon.title().toStdString();
        }
    }
    EXPECT_EQ(solidPaidOnly.size(), 1919);
    EXPECT_TRUE(solidPaidOnly.contains("solidLighthouse"));
    // The same bluetooth icon seen in two faces: the solid row at 2507 does not draw, while the
    // brand row at 2511 does. solidLocationDot at 15422 is the ordinary drawable case.
    EXPECT_TRUE(icons[2507].iconData().isPlaceholder());
    EXPECT_FALSE(icons[2511].iconData().isPlaceholder());
    EXPECT_FALSE(icons[15422].iconData().isPlaceholder());
}

// The icon faces' warnings, collected while it lives.
class FaceWarnings {
public:
    FaceWarnings() {
        // The lines are static and outlive each collector, so they are emptied here to keep an
        // earlier one's warnings out of the count.
        lines.clear();
        // Qt takes a plain function pointer as handler, which is why collect and lines are static.
        // The handler it replaces is kept so the destructor can put it back; two collectors alive
        // together would share one list.
        previous_ = qInstallMessageHandler(&FaceWarnings::collect);
    }
    ~FaceWarnings() { qInstallMessageHandler(previous_); }
    static inline QStringList lines;

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        // Messages with another beginning are dropped while the collector is installed; they are
        // not passed on to the previous handler.
        if (message.startsWith(QStringLiteral("Icon face"))) {
            lines.append(message);
        }
    }
    QtMessageHandler previous_ = nullptr;
};

TEST(LocationIconCatalogue, AMissingFaceMakesItsEntriesPlaceholdersWithOneWarning) {
    const IconFontFaces noFaces(QStringLiteral("/nonexistent/icon/faces"));
    // Installed after noFaces is constructed, so the warnings counted below arise from the builds,
    // not from the constructor.
    const FaceWarnings warnings;
    const QList<FontAwesomeIcon> icons = buildLocationIcons(noFaces);
    // The second build uses the same faces object and its result is ignored. It is there to show
    // that warnings do not repeat: three lines are expected, not six.
    buildLocationIcons(noFaces);
    // One warning for each face that draws entries (solid, regular, brands), however often built.
    ASSERT_EQ(FaceWarnings::lines.size(), 3);
    EXPECT_TRUE(FaceWarnings::lines[0].contains("FontAwesomeSolid"));
    ASSERT_EQ(icons.size(), 27079);
    EXPECT_TRUE(std::all_of(icons.begin(), icons.end(), [](const FontAwesomeIcon& icon) {
        return icon.iconData().isPlaceholder();
    }));
    // The code point does not depend on a font being loaded, so the entry keeps it even though it
    // cannot be drawn.
    EXPECT_EQ(icons[15422].iconData().codePoint(), 0xF3C5u);
    // Drawn, a placeholder still gives a marker.
    EXPECT_FALSE(icons[15422].getIconWidget(Qt::red, 42)->toImage().isNull());
}

struct LookupCase {
    QString name;
    const char* found;  // null: nothing found
};

TEST(LocationIconLookup, FindsTheSolidEntryOfANameInAnyCase) {
    // Called only for its effect: the faces folder has to be set before the lookups below use the
    // shared list.
    catalogue();
    const LookupCase cases[] = {
        {"locationDot", "solidLocationDot"},
        {"LOCATIONDOT", "solidLocationDot"},
        {"bluetooth", "solidBluetooth"},
        {"house", "solidHouse"},
        {"lighthouse", "solidLighthouse"},
        {"a", "solidA"},
        {"zero", "solidZero"},
        {"youtube", nullptr},
        {"github", nullptr},
        {"", nullptr},
        {"solidHouse", nullptr},
        {QString(5000, QLatin1Char('x')), nullptr},
        {QStringLiteral("h\u00F6use"), nullptr},
        {QStringLiteral("\U0001F3E0"), nullptr},
    };
    for (const LookupCase& lookup : cases) {
        // The name is cut to 40 characters so that the 5000-character case does not flood a
        // failure message.
        SCOPED_TRACE(lookup.name.left(40).toStdString());
        const FontAwesomeIcon* icon = solidLocationIcon(lookup.name);
        // The same answer as a scan that lower-cases every title.
        const QString wanted = QStringLiteral("solid") + lookup.name.toLower();
        const auto scanned = std::find_if(
            allLocationIcons().begin(), allLocationIcons().end(),
            [&](const FontAwesomeIcon& entry) { return entry.title().toLower() == wanted; });
        if (lookup.found == nullptr) {
            EXPECT_EQ(icon, nullptr);
            EXPECT_EQ(scanned, allLocationIcons().end());
        } else {
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->title(), QLatin1String(lookup.found));
            // Equal addresses mean the lookup returns the entry inside the shared list, not a copy
            // of it.
            EXPECT_EQ(icon, &*scanned);
        }
    }
    EXPECT_EQ(solidLocationIcon(u"bluetooth"), &allLocationIcons()[2507]);
    // The lower-case collision resolves to the first entry, as the scan does.
    EXPECT_EQ(locationIconByLowerCaseTitle("lighthouse"), &allLocationIcons()[13729]);
    EXPECT_EQ(locationIconByLowerCaseTitle("solidlocationdot"), &allLocationIcons()[15422]);
}

}  // namespace
}  // namespace tarnwell
