/*
 * Runs species records from JSON through the staging tables into the live tables and checks what
 * arrives. The fixture tests take their cases from speciesMembers() and drive them through a
 * binding: stage() writes a record, copyToLive() carries the staged rows on, and
 * expectLiveRowHolds() compares the live row with the record. That comparison walks the columns
 * the query returns, so a new column is checked without a list to update here. Tests that stage a
 * record empty both tables first, and tests that change the stored instance put it back for the
 * next member.
 */
#include <QStringList>
#include <cmath>
#include <stdexcept>

#include "features/reference_data/reference_data_fixture.h"
#include "species_dataset_members.h"

namespace tarnwell::testing {

namespace species_binding_cases {

// The record key a live column is filled from: its camel-case name, or that name without "is"
// for the flags the server sends without it.
std::string keyOfColumn(const QString& column, const Json& record) {
    // The first word keeps its case and each later one gets a capital: national_category_id splits
    // into three words and joins as nationalCategoryId.
    QStringList words = column.split(QLatin1Char('_'));
    for (qsizetype i = 1; i < words.size(); ++i) {
        words[i][0] = words[i][0].toUpper();
    }
    const std::string key = words.join(QString()).toStdString();
    // The shorter name is used only when the record lacks the full one, so is_active stays
    // isActive while the record has that key. A column is_highly_mobile_fauna would give
    // isHighlyMobileFauna, miss, and end as highlyMobileFauna.
    if (!record.contains(key) && words.front() == QLatin1String("is") && words.size() > 1) {
        words.removeFirst();
        words[0][0] = words[0][0].toLower();
        return words.join(QString()).toStdString();
    }
    return key;
}

// The JSON type decides how the stored value is compared. Flags are expected as integers, true as
// 1 and false as 0.
bool holds(const SqlValue& stored, const Json& json) {
    if (json.is_null()) {
        return isNull(stored);
    }
    if (json.is_boolean()) {
        return stored == SqlValue(std::int64_t{json.get<bool>() ? 1 : 0});
    }
    if (json.is_string()) {
        return stored == SqlValue(QString::fromStdString(json.get<std::string>()));
    }
    // What is left is taken as a number and cut toward zero, so 41.9 in the record matches a
    // stored 41.
    return stored == SqlValue(static_cast<std::int64_t>(std::trunc(json.get<double>())));
}

class SpeciesDatasetBindingTest : public ReferenceDataTest {
protected:
    // Every column of the one live row against the record it came from.
    static void expectLiveRowHolds(const SpeciesMember& member, const Json& record,
                                   std::int64_t erpInstance) {
        const SqlRows rows = select(
            QStringLiteral("SELECT * FROM \"%1\" WHERE erp_instance_id = ?").arg(member.table),
            {SqlValue(erpInstance)});
        // A fatal failure here leaves only this helper; the calling test carries on after the
        // call.
        ASSERT_EQ(rows.size(), 1u);
        const SqlRow& row = rows.front();
        for (size_t i = 0; i < row.columns->size(); ++i) {
            const QString& column = (*row.columns)[i];
            if (column == QLatin1String("erp_instance_id")) {
                EXPECT_EQ(row.values[i], SqlValue(erpInstance)) << column.toStdString();
                continue;
            }
            const std::string key = keyOfColumn(column, record);
            // Looked up in the full record, not the given one, so a column that no key fills is
            // reported even when the record at hand is a minimal one.
            ASSERT_TRUE(member.full.contains(key)) << column.toStdString() << " has no key " << key;
            // A key the record leaves out must have become null in the table. The contains check
            // comes first because indexing a const Json with a missing key is undefined.
            const Json value = record.contains(key) ? record[key] : Json(nullptr);
            EXPECT_TRUE(holds(row.values[i], value))
                << column.toStdString() << " for " << value.dump();
        }
    }
    // Clears the live table as well as the staging table, because copyToLive() takes every staged
    // row and expectLiveRowHolds() accepts exactly one live row for an instance.
    static void emptyMember(const SpeciesMember& member) {
        empty(member.table);
        empty(QStringLiteral("staging_") + member.table);
    }
};

TEST_F(SpeciesDatasetBindingTest, NamesAndDatasetsAreThoseOfTheSeededDatasetRows) {
    const std::vector<SpeciesMember> members = speciesMembers();
    ASSERT_EQ(members.size(), 22u);
    for (const SpeciesMember& member : members) {
        SCOPED_TRACE(member.dataAccessClass);
        EXPECT_EQ(member.binding->dataAccessClass(), member.dataAccessClass);
        EXPECT_EQ(member.binding->dataServiceClass(), member.dataServiceClass);
        const DatasetName dataset = member.binding->datasetName();
        EXPECT_EQ(dataset.name().toStdString(), member.datasetName);
        EXPECT_EQ(dataset.displayName(), member.displayName);
        const SqlRows seeded =
            select(QStringLiteral("SELECT display_name FROM dataset_schema WHERE id = ?"),
                   {SqlValue(member.datasetId)});
        ASSERT_EQ(seeded.size(), 1u);
        EXPECT_EQ(seeded.front().text(QStringLiteral("display_name")), member.displayName);
        EXPECT_TRUE(member.binding->stagingTableIsShared());
    }
}

TEST_F(SpeciesDatasetBindingTest, AFullRecordReachesEveryLiveColumnAndTheStatusNone) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        emptyMember(member);
        member.binding->stage(member.full);
        member.binding->copyToLive();
        expectLiveRowHolds(member, member.full, kErpInstance);
    }
}

TEST_F(SpeciesDatasetBindingTest, ARecordOfItsRequiredKeysLeavesEveryOtherColumnNull) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        emptyMember(member);
        Json minimal = Json::object();
        for (const std::string& key : member.required) {
            minimal[key] = member.full[key];
        }
        // A key the reader does not know must not make it refuse the record.
        minimal["unknownKey"] = "ignored";
        member.binding->stage(minimal);
        member.binding->copyToLive();
        expectLiveRowHolds(member, minimal, kErpInstance);
    }
}

TEST_F(SpeciesDatasetBindingTest, TheReaderRefusesMissingNullAndMistypedValues) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        for (const std::string& key : member.required) {
            Json without = member.full;
            without.erase(key);
            EXPECT_ANY_THROW(member.binding->read(without)) << key << " missing";
            Json null = member.full;
            null[key] = nullptr;
            EXPECT_ANY_THROW(member.binding->read(null)) << key << " null";
        }
        struct Mistyped {
            const char* key;
            Json value;
        };
        for (const Mistyped& bad :
             {Mistyped{"id", "41"}, Mistyped{"isActive", 1}, Mistyped{"isActive", "true"}}) {
            Json record = member.full;
            record[bad.key] = bad.value;
            EXPECT_ANY_THROW(member.binding->read(record)) << bad.key << " " << bad.value.dump();
        }
        // Optional keys are covered too: their values may be absent but not of the wrong type. For
        // classId 1 the record gets the text "1", and for code "AGAAUS" it gets the number 7. The
        // id is skipped because the cases above already try it as text.
        for (auto [key, value] : member.full.items()) {
            if (value.is_number() && key != "id") {
                Json record = member.full;
                record[key] = std::to_string(value.get<std::int64_t>());
                EXPECT_ANY_THROW(member.binding->read(record)) << key << " as text";
            } else if (value.is_string()) {
                Json record = member.full;
                record[key] = 7;
                EXPECT_ANY_THROW(member.binding->read(record)) << key << " as a number";
            }
        }
    }
}

TEST_F(SpeciesDatasetBindingTest, FractionalIdsAreCutTowardZero) {
    // The member is copied because the returned vector is gone after this statement. The position
    // is fixed, so the next line stops the test if the list has been reordered.
    const SpeciesMember member = speciesMembers()[6];
    ASSERT_EQ(member.table, QStringLiteral("habitat_schema"));
    // The negative value tells cutting from rounding down: -3.5 must become -3, where floor would
    // give -4.
    for (double id : {41.9, -3.5}) {
        emptyMember(member);
        Json record = member.full;
        record["id"] = id;
        member.binding->stage(record);
        const SqlRows rows = select(QStringLiteral("SELECT id FROM staging_habitat_schema"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().integer(QStringLiteral("id")),
                  static_cast<std::int64_t>(std::trunc(id)));
    }
}

TEST_F(SpeciesDatasetBindingTest, TheCopyReplacesTheLiveRowWholeAndLeavesOtherInstancesAlone) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        emptyMember(member);
        member.binding->stage(member.full);
        member.binding->copyToLive();
        // The row moves to the other instance, and the record comes again for this one.
        finish(
            db().execute(QStringLiteral("UPDATE \"%1\" SET erp_instance_id = ?").arg(member.table),
                         {SqlValue(kOtherErpInstance)}));
        // The staged row is still there, so a second copy gives this instance a live row again,
        // beside the one that was moved.
        member.binding->copyToLive();
        // The same record again, now without its optional values, replaces the row whole.
        Json minimal = Json::object();
        for (const std::string& key : member.required) {
            minimal[key] = member.full[key];
        }
        empty(QStringLiteral("staging_") + member.table);
        member.binding->stage(minimal);
        member.binding->copyToLive();
        expectLiveRowHolds(member, minimal, kErpInstance);
        expectLiveRowHolds(member, member.full, kOtherErpInstance);
    }
}

TEST_F(SpeciesDatasetBindingTest, OnlyTheRegionalContextsTakeTheInstanceStoredAtTheCopy) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        emptyMember(member);
        member.binding->stage(member.full);
        // The instance changes between staging and copying, so the live row shows at which of the
        // two steps its instance was taken.
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kOtherErpInstance);
        member.binding->copyToLive();
        const bool context = member.datasetName == "speciesRegionalContext";
        expectLiveRowHolds(member, member.full, context ? kOtherErpInstance : kErpInstance);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kErpInstance);
    }
}

TEST_F(SpeciesDatasetBindingTest, WithoutAStoredInstanceStagingThrowsAndTheContextCopyToo) {
    for (const SpeciesMember& member : speciesMembers()) {
        SCOPED_TRACE(member.dataAccessClass);
        emptyMember(member);
        member.binding->stage(member.full);
        forgetErpInstance();
        // The binding reports a failed insert as std::runtime_error, so expecting std::logic_error
        // keeps a missing instance apart from a database error.
        EXPECT_THROW(member.binding->stage(member.full), std::logic_error);
        if (member.datasetName == "speciesRegionalContext") {
            EXPECT_THROW(member.binding->copyToLive(), std::logic_error);
            EXPECT_EQ(count(member.table), 0);
        } else {
            // This row was staged while an instance was still stored, and the copy needs no other.
            member.binding->copyToLive();
            EXPECT_EQ(count(member.table), 1);
        }
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kErpInstance);
    }
}

TEST(SpeciesModelTest, TheRegionalContextWritesTheFourKeysItReads) {
    const Json record = referenceRecord(13, "Waikato");
    const RegionalSpeciesContextModel model = RegionalSpeciesContextModel::fromJson(record);
    // Comparing the text is stricter than comparing the values: 13 and 13.0 are equal as Json but
    // are written differently.
    EXPECT_EQ(model.toJson().dump(), record.dump());
    EXPECT_EQ(RegionalSpeciesContextModel::fromJson(model.toJson()).toJson(), model.toJson());
}

}  // namespace species_binding_cases

}  // namespace tarnwell::testing
