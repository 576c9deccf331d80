// The contact reads of the forms' lookups and the property details, on a real encrypted file.
#include "features/contact/data/contact_business_data_service.h"

#include "features/contact/contact_table_fixture.h"

namespace tarnwell::testing {

namespace contact_service_cases {

using quillmere::Value;
using quillmere::ValueList;

// Runs the contact service against rows that the fixture writes directly, so a failure points to
// the reads or conversions and not to a download.
class ContactServiceTest : public ContactTableTest {
protected:
    // The REST client is null because these tests use just the database reads, the decoders and
    // the staging conversion. A test that downloads needs a service with a client.
    ContactBusinessDataService service{std::make_shared<ContactBusinessDataAccess>(sharedDb()),
                                       nullptr};

    // The names keep the order of the result, so comparing the lists checks the sorting along with
    // the matches.
    QStringList namesFound(const QString& text, std::int64_t erp = kErpInstance) {
        QStringList names;
        for (const auto& entry : finish(service.lookupContacts(text, erp))) {
            names << entry->name();
        }
        return names;
    }
    // The value must be a list that holds texts alone, since both dereferences rely on it.
    static QStringList texts(const Value& value) {
        QStringList found;
        for (const Value& element : *value.asList()) {
            found << *element.asText();
        }
        return found;
    }
};

// Checks the matching rule, the order and the filters of the search with one set of contacts and
// many search texts.
TEST_F(ContactServiceTest, SearchFindsActiveContactsOfTheInstanceByTheirFullName) {
    std::int64_t id = 0;
    for (const char* name : {"Aroha Ngata", "aaron Smith", "Bella Aaberg", "Percy 100% Pure",
                             "O'Brien Finn", "Under_score", "Underxscore"}) {
        // The names get the ids 1 to 7, so the two contacts below with ids 20 and 21 do not
        // collide with them.
        write({.id = ++id, .fullName = QString::fromUtf8(name)});
    }
    // Both names begin with "A", so the one-letter search would show them if the filter on
    // activity or on the instance were lost.
    write({.id = 20, .fullName = QStringLiteral("Ann Inactive"), .isActive = false});
    write({.id = 21, .fullName = QStringLiteral("Abe Other"), .erpInstanceId = kOtherErpInstance});

    // The order is by character code: capitals come before small letters, which puts "aaron Smith"
    // last, and "_" comes before "x".
    const QStringList everyone{"Aroha Ngata", "Bella Aaberg", "O'Brien Finn", "Percy 100% Pure",
                               "Under_score", "Underxscore",  "aaron Smith"};
    struct Case {
        const char* text;
        QStringList names;
    };
    // "a" leaves out "Bella Aaberg", whose match is inside the name, while "aa" finds it. "0%"
    // means a zero followed by anything, which only "Percy 100% Pure" has. "Ann" and "Other" match
    // stored names, but of an inactive contact and of one in the other instance.
    const Case cases[] = {
        // One letter: the start of the name, in either case.
        {"a", {"Aroha Ngata", "aaron Smith"}},
        {"B", {"Bella Aaberg"}},
        // Two or more: anywhere in the name.
        {"aa", {"Bella Aaberg", "aaron Smith"}},
        {"ngat", {"Aroha Ngata"}},
        {"", everyone},
        // "%" and "_" are wildcards; a quote is just a character.
        {"%", everyone},
        {"r_s", {"Under_score", "Underxscore"}},
        {"0%", {"Percy 100% Pure"}},
        {"O'B", {"O'Brien Finn"}},
        {"'; DELETE FROM contact_schema; --", {}},
        {"Ann", {}},
        {"Other", {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(namesFound(QString::fromUtf8(entry.text)), entry.names);
    }
    // Seven names and the two extra contacts make nine rows; the search text with the DELETE
    // statement has removed none.
    EXPECT_EQ(count(QStringLiteral("contact_schema")), 9);
    // The contact is found under its own instance, so it was the instance filter that hid it
    // above.
    EXPECT_EQ(namesFound(QStringLiteral("Abe"), kOtherErpInstance), QStringList{"Abe Other"});
}

// Stores 55 contacts, five more than the limit, and expects the first fifty by name, "Zed 00" to
// "Zed 49".
TEST_F(ContactServiceTest, SearchGivesAtMostFiftyByFullName) {
    // Writing from the last name to the first makes the order of insertion the reverse of the
    // expected one, so the result has to be sorted before it is cut.
    for (int number = 54; number >= 0; --number) {
        // The padding to two digits makes text order equal number order: "09" comes before "10",
        // whereas "9" would come after it.
        write({.id = number + 1,
               .fullName = QStringLiteral("Zed %1").arg(number, 2, 10, QChar('0'))});
    }
    const QStringList names = namesFound(QStringLiteral("Zed"));
    ASSERT_EQ(names.size(), 50);
    EXPECT_EQ(names.front(), QStringLiteral("Zed 00"));
    EXPECT_EQ(names.back(), QStringLiteral("Zed 49"));
    // An empty text matches all 55 and is held to the same limit.
    EXPECT_EQ(namesFound(QString()).size(), 50);
}

// Compares the entries for two phones, for empty lists and for null lists.
TEST_F(ContactServiceTest, EntriesCarryTheFirstPhoneCategoryAndListsOfTheStoredContact) {
    write({.id = 1,
           .fullName = QStringLiteral("Two Phones"),
           .phoneNumber = phones({"021 1", "09 2"}),
           .emailAddress = emails({"A@x.org", "b@y.org"})});
    write({.id = 2,
           .fullName = QStringLiteral("No Phones"),
           .category = std::nullopt,
           .phoneNumber = phones({}),
           .emailAddress = emails({})});
    write({.id = 3,
           .fullName = QStringLiteral("No Lists"),
           .phoneNumber = std::nullopt,
           .emailAddress = std::nullopt});

    const auto entries = finish(service.lookupContacts(QString(), kErpInstance));
    // The search sorts by name, so the entries come as "No Lists", "No Phones", "Two Phones", the
    // reverse of their ids. The count is asserted first because the indexes below depend on it.
    ASSERT_EQ(entries.size(), 3u);
    const auto& none = entries[0];
    const auto& noPhones = entries[1];
    const auto& two = entries[2];

    EXPECT_EQ(two->id(), 1);
    EXPECT_EQ(two->summary(), QStringLiteral("021 1"));
    EXPECT_EQ(two->category(), QStringLiteral("Owner"));
    const quillmere::ValueMap& details = *two->details();
    EXPECT_EQ(details.keys(), (QStringList{"Name", "Category", "Email", "Phone"}));
    EXPECT_EQ(*details.value(QStringLiteral("Name")).asText(), QStringLiteral("Two Phones"));
    EXPECT_EQ(*details.value(QStringLiteral("Category")).asText(), QStringLiteral("Owner"));
    EXPECT_EQ(texts(details.value(QStringLiteral("Email"))), (QStringList{"A@x.org", "b@y.org"}));
    EXPECT_EQ(texts(details.value(QStringLiteral("Phone"))), (QStringList{"021 1", "09 2"}));

    // A missing category is an empty text on the entry itself, but "N/A" in its details.
    EXPECT_EQ(noPhones->summary(), QString());
    EXPECT_EQ(noPhones->category(), QString());
    EXPECT_EQ(*noPhones->details()->value(QStringLiteral("Category")).asText(),
              QStringLiteral("N/A"));

    // A contact stored without lists shows empty ones.
    EXPECT_EQ(none->summary(), QString());
    // A null list still has to give a list value in the details, as the helper dereferences it.
    EXPECT_TRUE(texts(none->details()->value(QStringLiteral("Email"))).isEmpty());
    EXPECT_TRUE(texts(none->details()->value(QStringLiteral("Phone"))).isEmpty());
}

// Three ids must give nothing, each for its own reason: 2 is inactive, 3 belongs to the other
// instance and 99 was never written.
TEST_F(ContactServiceTest, ByIdFindsOnlyAnActiveContactOfTheInstance) {
    write({.id = 1, .fullName = QStringLiteral("Active")});
    write({.id = 2, .fullName = QStringLiteral("Inactive"), .isActive = false});
    write({.id = 3, .fullName = QStringLiteral("Elsewhere"), .erpInstanceId = kOtherErpInstance});

    const auto found = finish(service.lookupContactById(1, kErpInstance));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name(), QStringLiteral("Active"));
    // Category and phone in this text are the defaults of the fixture's Contact.
    EXPECT_EQ(
        found->toString(),
        QStringLiteral("ContactLookup{id: 1, name: Active, category: Owner summary: 021 555}"));
    EXPECT_FALSE(finish(service.lookupContactById(2, kErpInstance)));
    EXPECT_FALSE(finish(service.lookupContactById(3, kErpInstance)));
    EXPECT_FALSE(finish(service.lookupContactById(99, kErpInstance)));
}

// A contact shows up once for each link that passes all filters, so the link, the contact and the
// property each have to be active and of the instance asked for.
TEST_F(ContactServiceTest, PropertyContactsComeOncePerActiveLinkOfAnActiveProperty) {
    write({.id = 1, .fullName = QStringLiteral("Twice")});
    write({.id = 2,
           .fullName = QStringLiteral("No Lists"),
           .phoneNumber = std::nullopt,
           .emailAddress = std::nullopt});
    write({.id = 3, .fullName = QStringLiteral("Inactive"), .isActive = false});
    writeProperty(800);
    writeProperty(802, false);
    writeProperty(803, true, kOtherErpInstance);
    // Links 1 to 3 must come back. Link 4 fails on its inactive contact, 5 is inactive itself, 6
    // leads to the inactive property 802, and 7 belongs to the other instance.
    writeLink(1, 1, 800, QStringLiteral("Owner"));
    writeLink(2, 1, 800, QStringLiteral("Agent"));
    writeLink(3, 2, 800, QStringLiteral("Occupier"));
    writeLink(4, 3, 800, QStringLiteral("Owner"));
    writeLink(5, 2, 800, QStringLiteral("Former"), false);
    writeLink(6, 1, 802, QStringLiteral("Owner"));
    writeLink(7, 1, 803, QStringLiteral("Owner"), true, kOtherErpInstance);

    const auto contacts = finish(service.getContactsForProperty(kErpInstance, 800));
    QStringList seen;
    for (const ContactWithTypeModel& contact : contacts) {
        seen << contact.fullName + QLatin1Char('|') + contact.contactType;
    }
    // Sorting here keeps the test independent of the order in which the contacts come back.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"No Lists|Occupier", "Twice|Agent", "Twice|Owner"}));
    for (const ContactWithTypeModel& contact : contacts) {
        // Both lists must be present even for contact 2, whose columns are null: this read turns
        // null into an empty list. The assertion also guards the dereferences below.
        ASSERT_TRUE(contact.phoneNumbers && contact.emailAddresses);
        EXPECT_EQ(contact.erpInstanceId, kErpInstance);
        EXPECT_EQ(contact.recordClassificationId, 3);
        if (contact.id == 2) {
            EXPECT_TRUE(contact.phoneNumbers->empty());
            EXPECT_TRUE(contact.emailAddresses->empty());
        } else {
            EXPECT_EQ(contact.phoneNumbers->front().phoneNumber, QStringLiteral("021 555"));
        }
    }

    EXPECT_TRUE(finish(service.getContactsForProperty(kErpInstance, 802)).empty());
    EXPECT_TRUE(finish(service.getContactsForProperty(kErpInstance, 803)).empty());
    // Property and link belong to the other instance here, but contact 1 does not, so the
    // contact's own instance counts as well.
    EXPECT_TRUE(finish(service.getContactsForProperty(kOtherErpInstance, 803)).empty());
}

// Null stays none, but any text that is present must be a JSON list of complete phone objects.
TEST_F(ContactServiceTest, DecodersGiveNoneForNoneAndRefuseTextOfAnotherForm) {
    EXPECT_EQ(ContactBusinessDataService::decodePhone(std::nullopt), std::nullopt);
    EXPECT_EQ(ContactBusinessDataService::decodeEmail(std::nullopt), std::nullopt);
    EXPECT_EQ(ContactBusinessDataService::phoneLookup(phones({"1", "2"})), (QStringList{"1", "2"}));
    EXPECT_EQ(ContactBusinessDataService::emailLookup(emails({"a"})), QStringList{"a"});
    // In turn: no JSON at all, an object in place of a list, an element that is not an object,
    // plain words, and a phone that lacks all keys but its id.
    for (const char* stored : {"", "{}", "[1]", "not json", R"([{"phone_Id": 1}])"}) {
        SCOPED_TRACE(stored);
        EXPECT_ANY_THROW(ContactBusinessDataService::decodePhone(QString::fromUtf8(stored)));
    }
}

// The model carries no ERP instance, so the conversion has to take it from the stored
// registration.
TEST_F(ContactServiceTest, StagingValuesStoreTheListsAsJsonTextAndNeedTheErpInstance) {
    ApiContactModel model;
    model.id = 5;
    model.fullName = QStringLiteral("Stored");
    model.status = QStringLiteral("Current");
    model.isActive = true;
    model.emailAddress = std::vector<ContactEmail>();
    const auto values = service.toStagingUpdateCompanion(model);
    EXPECT_EQ(values.erpInstanceId.value(), kErpInstance);
    // The phone list was never set on the model. The column is nevertheless present and holds
    // null, while the empty e-mail list becomes "[]".
    ASSERT_TRUE(values.phoneNumber.present());
    EXPECT_EQ(values.phoneNumber.value(), std::nullopt);
    EXPECT_EQ(values.emailAddress.value(), QStringLiteral("[]"));

    // The same service converted the model a moment ago, so the instance is read at each
    // conversion and not remembered.
    forgetErpInstance();
    EXPECT_THROW(service.toStagingUpdateCompanion(model), std::logic_error);
}

}  // namespace contact_service_cases

}  // namespace tarnwell::testing
