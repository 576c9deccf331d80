// The form definition record of the job download: reading, equality and its staging values.
#include "features/form/data/models/form_model.h"

#include <gtest/gtest.h>

#include <QSet>

#include "core/utils/json_reader.h"

namespace tarnwell::testing {

TEST(FormModel, ReadsTheServersFormWithItsDefaultsAndTruncatedNumbers) {
    // Fractions are cut, not rounded: 501.9 gives 501 where rounding would give 502, and 101.5
    // below gives 101. The optional keys may be absent.
    const FormModel minimal = FormModel::fromJson(
        Json::parse(R"({"id": 501.9, "name": "Drain inspection", "definition": "{}"})"));
    EXPECT_EQ(minimal.id, 501);
    EXPECT_EQ(minimal.initialData, QString());
    EXPECT_FALSE(minimal.isRequestForChange);
    EXPECT_FALSE(minimal.requestForChangeJobId);

    const FormModel full = FormModel::fromJson(Json::parse(
        R"({"id": 601, "name": "RFC", "definition": "{}", "initialData": "{\"a\":1}",
            "isRequestForChange": true, "requestForChangeJobId": 101.5})"));
    EXPECT_EQ(full.initialData, QStringLiteral("{\"a\":1}"));
    EXPECT_TRUE(full.isRequestForChange);
    EXPECT_EQ(full.requestForChangeJobId, std::optional<std::int64_t>(101));
}

TEST(FormModel, AMissingOrMistypedRequiredKeyFailsTheRead) {
    // Three texts each lack a required key, three give one the wrong type, and the last has a
    // number for the optional flag: an optional key may be absent but not mistyped.
    for (const char* text :
         {R"({"name": "n", "definition": "{}"})", R"({"id": 1, "definition": "{}"})",
          R"({"id": 1, "name": "n"})", R"({"id": "1", "name": "n", "definition": "{}"})",
          R"({"id": 1, "name": 2, "definition": "{}"})",
          R"({"id": 1, "name": "n", "definition": {}})",
          R"({"id": 1, "name": "n", "definition": "{}", "isRequestForChange": 1})"}) {
        EXPECT_ANY_THROW(FormModel::fromJson(Json::parse(text))) << text;
    }
}

TEST(FormModel, EqualityAndHashTakeOnlyTheIdAndTheName) {
    FormModel form{1, QStringLiteral("A"), QStringLiteral("{}"), QString(), false, std::nullopt};
    FormModel other = form;
    other.definition = QStringLiteral("{\"changed\":true}");
    other.isRequestForChange = true;
    EXPECT_EQ(form, other);
    // Equal forms must hash alike, or a QSet could hold both; so the hash must leave out the same
    // fields as the comparison.
    EXPECT_EQ(qHash(form), qHash(other));
    other.name = QStringLiteral("B");
    EXPECT_NE(form, other);
    // Binding to job 9 changes neither the id nor the name, so the set keeps one of the two.
    EXPECT_EQ(QSet<FormModel>({form, form.copyWith(9)}).size(), 1);
}

TEST(FormModel, ABoundCopyIsARequestForChangeFormPartOfTheJob) {
    const FormModel form{
        7,     QStringLiteral("RFC"), QStringLiteral("{}"), QStringLiteral("{\"x\":1}"),
        false, std::nullopt};
    // The source has the flag false and no job; copyWith sets both together.
    const FormModel bound = form.copyWith(101);
    EXPECT_TRUE(bound.isRequestForChange);
    EXPECT_EQ(bound.requestForChangeJobId, std::optional<std::int64_t>(101));
    EXPECT_EQ(bound.initialData, form.initialData);

    const StagingFormSchemaCompanion staged = bound.toFormStagingSchemaCompanion();
    EXPECT_TRUE(staged.isFormPart.value());
    EXPECT_TRUE(staged.isRequestForChange.value());
    EXPECT_EQ(staged.requestForChangeJobId.value(), std::optional<std::int64_t>(101));
    // The bound copy holds {"x":1}, yet the companion leaves the column unset, so the initial
    // answers do not reach staging through it.
    EXPECT_FALSE(staged.initialData.present());
    // Without a bound job the same form is staged as no form part.
    EXPECT_FALSE(form.toFormStagingSchemaCompanion().isFormPart.value());
}

}  // namespace tarnwell::testing
