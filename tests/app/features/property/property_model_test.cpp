// The text form and copies of the records that the map's detail pages show: properties and
// locations.
#include <gtest/gtest.h>

#include "features/location_feature/location/domain/models/location_model.h"
#include "features/property/domain/models/property_model.h"
#include "property_test_support.h"

namespace tarnwell::testing {

namespace property_model_cases {

// Leaves the legal description and the owner unset, so the text form has to print null for both.
// The contacts can be chosen per test, and the default prints as an empty stored list.
PropertyModel propertyTwelve(PropertyContacts contacts = PropertyContacts()) {
    return PropertyModel(12, std::nullopt, QStringLiteral("5 Main Street"), std::nullopt, 250,
                         squareOutline(-39.5, 174.25, 0.01),
                         std::make_shared<const MapPoint>(-39.5, 174.25), std::move(contacts));
}

// Compares whole strings, so a change in field order, spacing or number format fails. Whole
// numbers keep one decimal, 250 becoming 250.0, and the outline appears only as its type name.
TEST(PropertyModelTest, TheTextFormNamesEveryFieldAndTellsStoredFromLoadedContacts) {
    EXPECT_EQ(propertyTwelve().toString(),
              "PropertyModel(id: 12, legalDescription: null, streetAddress: 5 Main Street, "
              "owner: null, area: 250.0, geometry: Instance of 'MapPolygon', visualCenter: "
              "Point: (lat -39.5, lon 174.25), contacts: [])");

    const PropertyModel full(3, QStringLiteral("Lot 2 DP 1234"), QStringLiteral("1 Quay"),
                             QStringLiteral("A. Owner"), 1234.5, squareOutline(0, 0, 1),
                             std::make_shared<const MapPoint>(-41, 174));
    EXPECT_EQ(full.toString(),
              "PropertyModel(id: 3, legalDescription: Lot 2 DP 1234, streetAddress: 1 Quay, "
              "owner: A. Owner, area: 1234.5, geometry: Instance of 'MapPolygon', visualCenter: "
              "Point: (lat -41.0, lon 174.0), contacts: [])");

    struct Case {
        PropertyContacts contacts;
        const char* text;
    };
    // The kind decides the brackets: a produced sequence prints in round ones, a stored list in
    // square ones, and this holds for an empty sequence too.
    const Case cases[] = {
        {PropertyContacts({ContactWithTypeModel(), ContactWithTypeModel()},
                          PropertyContacts::Kind::producedSequence),
         "(Instance of 'ContactWithTypeModel', Instance of 'ContactWithTypeModel')"},
        {PropertyContacts({}, PropertyContacts::Kind::producedSequence), "()"},
        {PropertyContacts({ContactWithTypeModel()}, PropertyContacts::Kind::storedList),
         "[Instance of 'ContactWithTypeModel']"},
    };
    for (const Case& c : cases) {
        // The last bracket closes the model's own text, so the empty produced sequence ends in
        // "contacts: ())".
        EXPECT_TRUE(propertyTwelve(c.contacts)
                        .toString()
                        .endsWith(QStringLiteral("contacts: ") + c.text + QLatin1Char(')')))
            << c.text;
    }
}

// Comparing the shared pointers compares addresses, so an equal but separate outline or centre
// would fail. Replacing the contacts through copyWith must leave the outline shared as well.
TEST(PropertyModelTest, ACopySharesOutlineCentreAndContactsAndKeepsEveryField) {
    const PropertyModel read = propertyTwelve();
    const PropertyModel selected = read.copyWith(
        PropertyContacts({ContactWithTypeModel()}, PropertyContacts::Kind::producedSequence));
    // Clones both the model as read and the one with replaced contacts, so sharing is checked for
    // either kind of contact list.
    for (const PropertyModel* source : {&read, &selected}) {
        const PropertyModel copy = source->clone();
        EXPECT_EQ(copy.sharedGeometry(), source->sharedGeometry());
        EXPECT_EQ(copy.sharedVisualCenter(), source->sharedVisualCenter());
        EXPECT_TRUE(copy.contacts().isSameSequence(source->contacts()));
        EXPECT_EQ(copy.toString(), source->toString());
    }
    EXPECT_FALSE(selected.contacts().isSameSequence(read.contacts()));
    EXPECT_EQ(selected.sharedGeometry(), read.sharedGeometry());
}

// Only the id is set, which is enough to tell attributes apart and to check their order.
LocationAttributWithLocationTypeAttribute attributeOf(std::int64_t id) {
    LocationAttributWithLocationTypeAttribute attribute;
    attribute.locationAttribute.id = id;
    return attribute;
}

// Clones twice, before and after the type name and attributes are loaded. The contacts are set on
// the source and must still be unset in the copy.
TEST(LocationModelTest, ACopyIsAPlainRecordWithEveryFieldTypeNameAndAttributes) {
    LocationModel source;
    source.id = 42;
    source.isActive = true;
    source.geometry = QStringLiteral(R"({"type":"Point","coordinates":[174,-41]})");
    source.label = QStringLiteral("Weir");
    source.lat = -41;
    source.long_ = 174;
    source.locationTypeId = 5;
    // Only one bound of each pair is set. Together with the check that latMax stays empty, this
    // catches a copy that mixes the bounds up.
    source.latMin = -41.1;
    source.longMax = 174.1;
    // Zero is a value like any other here and must come through as 0.
    source.externalRendererSymbolId = 0;
    source.openDate = QStringLiteral("01/02/2024");
    source.contacts.set({ContactWithTypeModel()});

    const std::shared_ptr<LocationModel> plain = source.clone();
    // The source's type name has not been assigned yet, so the copy shows the unknown type.
    EXPECT_EQ(plain->locationTypeName, LocationModel::kUnknownLocationType);
    EXPECT_TRUE(plain->attributes.empty());
    EXPECT_FALSE(plain->contacts.isSet());
    EXPECT_FALSE(plain->resourceBookings.isSet());
    EXPECT_EQ(plain->id, 42);
    EXPECT_TRUE(plain->isActive);
    EXPECT_EQ(plain->geometry, source.geometry);
    EXPECT_EQ(plain->label, "Weir");
    EXPECT_EQ(plain->lat, -41);
    EXPECT_EQ(plain->long_, 174);
    EXPECT_EQ(plain->locationTypeId, 5);
    EXPECT_EQ(plain->latMin, -41.1);
    EXPECT_EQ(plain->longMax, 174.1);
    EXPECT_FALSE(plain->latMax.has_value());
    EXPECT_FALSE(plain->notes.has_value());
    EXPECT_EQ(plain->externalRendererSymbolId, 0);
    EXPECT_EQ(plain->openDate, "01/02/2024");

    // Loaded later: the type name and attributes travel with the copy, which keeps them when
    // the source is loaded again.
    source.locationTypeName = LocationModel::kNoActiveType;
    source.attributes = {attributeOf(1), attributeOf(2)};
    // Taken before the source is changed again below. If the copy shared the attributes, it would
    // end up with the single attribute 3 instead of 1 and 2.
    const std::shared_ptr<LocationModel> loaded = source.clone();
    source.locationTypeName = QStringLiteral("Weirs");
    source.attributes = {attributeOf(3)};
    EXPECT_EQ(loaded->locationTypeName, LocationModel::kNoActiveType);
    ASSERT_EQ(loaded->attributes.size(), 2U);
    EXPECT_EQ(loaded->attributes[1].locationAttribute.id, 2);
}

}  // namespace property_model_cases

}  // namespace tarnwell::testing
