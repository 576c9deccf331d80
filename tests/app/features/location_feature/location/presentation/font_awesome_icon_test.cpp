// Catalogue entries: their order by title, and their value semantics.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <optional>

#include "features/location_feature/location/presentation/font_awesome_icon.h"

namespace tarnwell {
namespace {

// The two glyphs share a font family and differ only in code point, so a check that swaps kDot for
// kHouse changes exactly one field.
const IconGlyph kDot(QStringLiteral("FontAwesomeSolid"), 0xF3C5);
const IconGlyph kHouse(QStringLiteral("FontAwesomeSolid"), 0xF015);

// Not an entry, but it has a text title, which is all the order asks for.
struct TitledValue {
    QString title() const { return text; }
    QString text;
};
// Has the right name but the wrong return type, so HasTextTitle must look at what title() returns
// and not just that it exists.
struct UntitledValue {
    int title() const { return 0; }
};
// Holds what an entry holds, yet is another class.
struct LookAlike {
    // Here title is a data member, not a method, so HasTextTitle rejects this class although its
    // text is the same.
    IconGlyph iconData;
    QString title;
};

TEST(FontAwesomeIconOrder, ComparesTitlesByCodeUnits) {
    struct Case {
        const char* mine;
        const char* theirs;
        // Compared with EXPECT_EQ below, so compareTo has to return exactly -1, 0 or 1; another
        // number of the right sign fails.
        int order;
    };
    // A title that is a prefix of the other comes first. Otherwise the first differing code unit
    // decides: 'Z' is 90 and 'a' is 97, so "solidZ" precedes "solida", and '8' is 56 against 65
    // for 'A'.
    const Case cases[] = {
        {"solidHouse", "solidHouse", 0},
        {"solidHouse", "solidHouseChimney", -1},
        {"solidHouseChimney", "solidHouse", 1},
        {"lightHouse", "lighthouse", -1},  // capitals before lower case
        {"lighthouse", "lightHouse", 1},
        {"solidZ", "solida", -1},
        {"thinAlien8bit", "thinAlienA", -1},  // digits before capitals
        {"", "a", -1},
    };
    for (const Case& item : cases) {
        const FontAwesomeIcon icon(kDot, QLatin1String(item.mine));
        EXPECT_EQ(icon.compareTo(FontAwesomeIcon(kHouse, QLatin1String(item.theirs))), item.order)
            << item.mine << " vs " << item.theirs;
        // The same row goes through a plain titled value and through the function object, so all
        // three routes must agree.
        EXPECT_EQ(icon.compareTo(TitledValue{QLatin1String(item.theirs)}), item.order);
        EXPECT_EQ(icon.compareToFunction()(TitledValue{QLatin1String(item.theirs)}), item.order);
    }
    // The order ignores the glyph.
    EXPECT_EQ(FontAwesomeIcon(kDot, "solidX").compareTo(FontAwesomeIcon(kHouse, "solidX")), 0);
    // A value without a text title is refused when the code is compiled.
    static_assert(HasTextTitle<TitledValue>);
    static_assert(HasTextTitle<FontAwesomeIcon>);
    static_assert(!HasTextTitle<UntitledValue>);
    static_assert(!HasTextTitle<LookAlike>);
    static_assert(!HasTextTitle<int>);
}

TEST(FontAwesomeIconIdentity, EqualByGlyphAndTitle) {
    const FontAwesomeIcon icon(kDot, "solidLocationDot");
    const FontAwesomeIcon same(IconGlyph("FontAwesomeSolid", 0xF3C5), "solidLocationDot");
    EXPECT_EQ(icon, icon);
    EXPECT_EQ(icon, same);
    EXPECT_EQ(qHash(icon), qHash(same));
    // Equal entries must hash alike under a nonzero seed too, because QHash and QSet pass a seed
    // of their own.
    EXPECT_EQ(qHash(icon, 7), qHash(same, 7));
    // Each inequality from here changes one thing: the code point, the case of one title letter,
    // the family, then the glyph's third field.
    EXPECT_NE(icon, FontAwesomeIcon(kHouse, "solidLocationDot"));
    EXPECT_NE(icon, FontAwesomeIcon(kDot, "solidlocationDot"));
    EXPECT_NE(icon, FontAwesomeIcon(IconGlyph("FontAwesomeRegular", 0xF3C5), "solidLocationDot"));
    EXPECT_NE(icon,
              FontAwesomeIcon(IconGlyph("FontAwesomeSolid", 0xF3C5, true), "solidLocationDot"));
    // None is never equal.
    EXPECT_NE(std::optional<FontAwesomeIcon>(icon), std::nullopt);
    // Another class with the same fields cannot even be compared.
    static_assert(!std::equality_comparable_with<FontAwesomeIcon, LookAlike>);
    // Pins the exact combination: glyph hash XOR title hash, with the default seed.
    EXPECT_EQ(qHash(icon), qHash(icon.iconData()) ^ qHash(icon.title()));
    // Three values go in, but icon and same are equal and collapse into one, leaving 2.
    QSet<FontAwesomeIcon> set{icon, same, FontAwesomeIcon(kHouse, "solidLocationDot")};
    EXPECT_EQ(set.size(), 2);
}

TEST(FontAwesomeIconIdentity, TextForms) {
    EXPECT_EQ(kDot.toString(), "IconGlyph(U+F3C5, FontAwesomeSolid)");
    // Code points are padded to four hex digits, so 0x30 prints as U+0030.
    EXPECT_EQ(IconGlyph("FontAwesomeRegular", 0x30).toString(),
              "IconGlyph(U+0030, FontAwesomeRegular)");
    EXPECT_EQ(IconGlyph("FontAwesomeThin", 0, true).toString(),
              "IconGlyph(U+0000, FontAwesomeThin, placeholder)");
    EXPECT_EQ(
        FontAwesomeIcon(kDot, "solidLocationDot").toString(),
        "IconDefinition{iconData: IconGlyph(U+F3C5, FontAwesomeSolid), title: solidLocationDot}");
    // With family and title both empty, the text still keeps its frame, and nothing stands between
    // "title: " and the closing brace.
    const QString empty = FontAwesomeIcon(IconGlyph("", 0), "").toString();
    EXPECT_TRUE(empty.startsWith("IconDefinition{iconData: "));
    EXPECT_TRUE(empty.endsWith(", title: }"));
}

TEST(FontAwesomeIconIdentity, GlyphsCompareAndHashByAllThreeFields) {
    // False is what the third argument defaults to, so spelling it out gives an equal glyph.
    EXPECT_EQ(kDot, IconGlyph("FontAwesomeSolid", 0xF3C5, false));
    EXPECT_EQ(qHash(kDot), qHash(IconGlyph("FontAwesomeSolid", 0xF3C5)));
    EXPECT_NE(kDot, kHouse);
    EXPECT_NE(kDot, IconGlyph("FontAwesomeBrands", 0xF3C5));
    EXPECT_NE(kDot, IconGlyph("FontAwesomeSolid", 0xF3C5, true));
}

}  // namespace
}  // namespace tarnwell
