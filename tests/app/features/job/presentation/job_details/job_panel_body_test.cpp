// The job page's body from output definitions: which sections, boxes and rows it makes.
#include <QLocale>

#include "core/presentation/widgets/figma/files_value_widget.h"
#include "job_panel_fixture.h"
#include "support/fake_crash_reporter.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. Each expected string stands for one section, written as its
// kind, its title and, in brackets, its boxes in order.
struct SectionCase {
    const char* name;
    const char* sections;
    QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SectionCase. It makes the test output show the case name in place of the whole struct.
void PrintTo(const SectionCase& value, std::ostream* out) {
    *out << value.name;
}

class JobPanelSectionsTest : public JobPanelTest,
                             public ::testing::WithParamInterface<SectionCase> {};

// A lower-case label of contacts or history picks the section's kind; in another case the section
// stays General, yet its box is still of the contacts or history sort. When the section type picks
// the kind, the title is replaced: Owners becomes Contacts and Visits becomes History.
TEST_P(JobPanelSectionsTest, LabelsAndTypesChooseTheSectionAndItsBoxes) {
    JobModel job = jobWith(GetParam().sections);
    EXPECT_EQ(describe(JobDetailsRootContainer::buildSectionList(job)), GetParam().expected);
}

// Joins string literals into the SectionItems member of a section, with one group holding one
// item. The value is given as JSON text, so R"("x")" is a string and R"(null)" is null. The
// section's own brace stays open, which is why each use is followed by "}]".
#define ONE_ITEM(value) R"("SectionItems":[{"Items":[{"Label":"A","Value":)" value "}]}]"

// Contacts and history sections appear even if their item's value is empty or null, but not
// without groups or items. General and health and safety sections need a filled item, and a
// header's value does not count as one. A single filled item keeps every group: in
// general_one_value_shows_every_group only B has a value, yet three boxes result, Expandable for
// the group with a header, WithAction for the one with an icon and Default for the last.
INSTANTIATE_TEST_SUITE_P(
    Table, JobPanelSectionsTest,
    ::testing::Values(
        SectionCase{"exact_contacts_label",
                    R"([{"Label":"contacts",)" ONE_ITEM(R"("x")") "}]",
                    {"Contacts:Contacts[Contacts]"}},
        SectionCase{"other_case_contacts_label_is_general",
                    R"([{"Label":"Contacts",)" ONE_ITEM(R"("x")") "}]",
                    {"General:Contacts[Contacts]"}},
        SectionCase{"contacts_type",
                    R"([{"Label":"Owners","SectionType":"Contacts",)" ONE_ITEM(R"("")") "}]",
                    {"Contacts:Contacts[Contacts]"}},
        SectionCase{"exact_history_label",
                    R"([{"Label":"history",)" ONE_ITEM(R"("x")") "}]",
                    {"History:History[History]"}},
        SectionCase{"other_case_history_label_is_general",
                    R"([{"Label":"HISTORY",)" ONE_ITEM(R"("x")") "}]",
                    {"General:HISTORY[History]"}},
        SectionCase{"history_type",
                    R"([{"Label":"Visits","SectionType":"History",)" ONE_ITEM(R"(null)") "}]",
                    {"History:History[History]"}},
        SectionCase{"general_with_value",
                    R"([{"Label":"Job",)" ONE_ITEM(R"("x")") "}]",
                    {"General:Job[Default]"}},
        SectionCase{"general_without_value",
                    R"([{"Label":"Job","SectionItems":[{"Header":{"Label":"H","Value":"v"},)"
                    R"("Items":[{"Label":"A","Value":""},{"Label":"B","Value":null}]}]}])",
                    {}},
        SectionCase{"general_one_value_shows_every_group",
                    R"([{"Label":"Job","SectionItems":[{"Header":{"Label":"H","Value":"v"},)"
                    R"("Items":[{"Label":"A","Value":""}]},{"SectionItemIcon":"Edit","Items":)"
                    R"([{"Label":"B","Value":"b"}]},{"Items":[{"Label":"C","Value":null}]}]}])",
                    {"General:Job[Expandable,WithAction,Default]"}},
        SectionCase{"health_and_safety_with_value",
                    R"([{"Label":"Hazards","SectionType":"HealthAndSafety",)" ONE_ITEM(
                        R"("Deep water")") "}]",
                    {"HealthAndSafety:Hazards[HealthAndSafety]"}},
        SectionCase{
            "health_and_safety_without_value",
            R"([{"Label":"Hazards","SectionType":"HealthAndSafety",)" ONE_ITEM(R"("")") "}]",
            {}},
        SectionCase{
            "unknown_type", R"([{"Label":"Odd","SectionType":"Odd",)" ONE_ITEM(R"("x")") "}]", {}},
        SectionCase{"contacts_without_groups",
                    R"([{"Label":"contacts","SectionItems":[]},{"Label":"history",)"
                    R"("SectionItems":[]}])",
                    {}},
        SectionCase{"history_group_without_items",
                    R"([{"Label":"history","SectionItems":[{"Items":[]}]}])",
                    {}},
        SectionCase{"request_for_change_in_a_contacts_group",
                    R"([{"Label":"contacts","SectionItems":[{"Items":[{"Label":"N","Value":)"
                    R"("Ann"},{"ItemType":"RFCForm","Value":"12","SharedDefinitionKey":"k"}]}]}])",
                    {"Contacts:Contacts[RequestForChange]"}}),
    [](const auto& info) { return std::string(info.param.name); });

#undef ONE_ITEM

TEST_F(JobPanelTest, LocationsGoBeforeDocumentsOrLastAndTheFooterEnds) {
    // Documents stands in the middle on purpose: with Notes after it, a locations section placed
    // before Documents can be told from one placed at the end.
    const char* const kWithDocuments =
        R"([{"Label":"Job","SectionItems":[{"Items":[{"Label":"A","Value":"x"}]}]},)"
        R"({"Label":"Documents","SectionItems":[{"Items":[{"Label":"F","Value":"y"}]}]},)"
        R"({"Label":"Notes","SectionItems":[{"Items":[{"Label":"N","Value":"z"}]}]}])";
    // With no definition, locations or download time the page is empty, without even a footer.
    JobModel bare = jobWith();
    EXPECT_TRUE(JobDetailsRootContainer::buildSectionList(bare).isEmpty());

    JobModel locationsOnly = jobWith();
    // Historic locations alone are enough for a Locations section; the jobs below use current ones
    // alone.
    locationsOnly.historicLocations = QString::fromLatin1(kHistoricLocations);
    EXPECT_EQ(describe(JobDetailsRootContainer::buildSectionList(locationsOnly)),
              QStringList{"General:Locations[Default]"});

    JobModel documents = jobWith(kWithDocuments);
    documents.currentLocations = QString::fromLatin1(kCurrentLocations);
    // The download time brings the Timestamp section, which comes after all the others. The ~ in
    // the expected text stands where other sections have their title.
    documents.downloadTime = DateTime::utc(2025, 3, 14, 10, 30);
    EXPECT_EQ(describe(JobDetailsRootContainer::buildSectionList(documents)),
              (QStringList{"General:Job[Default]", "General:Locations[Default]",
                           "General:Documents[Default]", "General:Notes[Default]",
                           "Timestamp:~[Timestamp]"}));

    // The item has no label, but its value is enough to keep the section. With no Documents to go
    // before, Locations comes last, ahead of the footer.
    JobModel noDocuments =
        jobWith(R"([{"Label":"Job","SectionItems":[{"Items":[{"Value":"x"}]}]}])");
    noDocuments.currentLocations = QString::fromLatin1(kCurrentLocations);
    noDocuments.downloadTime = DateTime::utc(2025, 3, 14, 10, 30);
    EXPECT_EQ(describe(JobDetailsRootContainer::buildSectionList(noDocuments)),
              (QStringList{"General:Job[Default]", "General:Locations[Default]",
                           "Timestamp:~[Timestamp]"}));

    // Locations the job holds in a form it cannot read leave the rest of the page as it is.
    FakeCrashReporter reporter;
    JobModel brokenLocations = jobWith(kWithDocuments);
    brokenLocations.currentLocations = QStringLiteral("{not json");
    EXPECT_EQ(describe(JobDetailsRootContainer::buildSectionList(brokenLocations)),
              (QStringList{"General:Job[Default]", "General:Documents[Default]",
                           "General:Notes[Default]"}));
    // One report shows that the unreadable text was noticed and passed on, not silently dropped,
    // though the section list was still returned.
    EXPECT_EQ(reporter.reports.size(), 1u);
}

// The item is JSON text. The expected string gives the kind of row, its label and its value as the
// fixture's describe() writes them.
struct RowCase {
    const char* item;
    const char* expected;
};

TEST_F(JobPanelTest, EveryItemTypeMakesItsRowWithItsNameAndValue) {
    // A default-constructed QLocale takes the current default, kept here to be put back at the
    // end. Use EXPECT and not ASSERT in this test: a failed ASSERT returns early and would leave
    // the German locale to later tests.
    const QLocale previous;
    // German writes a decimal comma and other date forms, so expected texts such as 12.5 and 11:30
    // PM show that rows do not follow the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Auckland is 13 hours ahead of UTC on these days: 10:30 UTC becomes 11:30 PM, and 22:05 UTC
    // on the 13th becomes 11:05 AM on the 14th, so the day must move as well.
    const ScopedTimeZone zone(kAuckland);
    FakeCrashReporter reporter;
    JobModel job = jobWith();
    // The one file the job knows. Its id, 5, is what the File row below looks up.
    FileModel file;
    file.id = 5;
    file.localPath = QStringLiteral("/srv/attachments/HVDC/pump.pdf");
    job.files.push_back(file);
    // A value with a tag makes an Html row, while a lone < stays plain. Unknown types fall back to
    // a plain row, as does an RFCForm whose value is no number. One phone number or address makes
    // a single row; several, as an array or split at commas, make a list. A map zoom of 0 becomes
    // 16, and a centre written in whole numbers is replaced by the default one. In the File row,
    // just the string id 5 finds a path; the other entries shown stay empty.
    const RowCase cases[] = {
        {R"({"Label":"Note","Value":"<b>Bold</b>"})", "Html Note: = <b>Bold</b>"},
        {R"({"Label":"Note","Value":"a < b"})", "Plain Note: = a < b"},
        {R"({"Label":"Note","Value":null})", "Plain Note: = null"},
        {R"({"Value":12.5})", "Plain : = 12.5"},
        {R"({"Label":"Due","Value":"2025-03-14T10:30:00Z","ItemType":"DateTime"})",
         "Plain Due: = 14/03/25 11:30 PM"},
        {R"({"Label":"Due","Value":"2025-03-13T22:05:00Z","ItemType":"DateTime"})",
         "Plain Due: = 14/03/25 11:05 AM"},
        {R"({"Label":"Due","Value":"next week","ItemType":"DateTime"})",
         "Plain Due: = Invalid Date"},
        {R"({"Label":"Due","ItemType":"DateTime"})", "Plain Due: = "},
        {R"({"Label":"On","Value":"2025-03-14","ItemType":"Date"})", "Plain On: = 2025-03-14"},
        {R"({"Label":"Odd","Value":"raw","ItemType":"Sparkle"})", "Plain Odd: = raw"},
        {R"({"Label":"Hazard","Value":"Deep water","ItemType":"HealthAndSafety"})",
         "HealthAndSafety Hazard = Deep water"},
        {R"({"Label":"Hazard","ItemType":"HealthAndSafety"})", "HealthAndSafety Hazard = "},
        {R"({"Label":"Risk","Value":"High","ItemType":"TextWithTrailingIcon",)"
         R"("Icon":"HealthAndSafetyIcon"})",
         "Free/WithIcon Risk: = High"},
        {R"({"Label":"Phone","Value":["021 1","022 2"],"ItemType":"Phone"})",
         "PhoneList Phone: = 021 1|022 2"},
        {R"({"Label":"Phone","Value":"021 1,022 2","ItemType":"Phone"})",
         "PhoneList Phone: = 021 1|022 2"},
        {R"({"Label":"Phone","Value":"021 1","ItemType":"Phone"})", "Free/Phone Phone: = 021 1"},
        {R"({"Label":"Mail","Value":"a@x.nz,b@x.nz","ItemType":"Email"})",
         "EmailList Mail: = a@x.nz|b@x.nz"},
        {R"({"Label":"Mail","Value":"a@x.nz","ItemType":"Email"})", "Free/Email Mail: = a@x.nz"},
        {R"({"Label":"Mixed","Value":[{"Value":"1"},{"Value":"2"}],"ItemType":"MultiValue"})",
         "Free/MultiValue/top Mixed: = 2 values"},
        {R"({"Label":"Mixed","Value":"x","ItemType":"MultiValue"})",
         "Free/MultiValue/top Mixed: = 0 values"},
        {R"({"ItemType":"Map","Zoom":0,"Center":{"X":174.5,"Y":-36.5}})",
         "Free/Map - = -36.5,174.5@16"},
        {R"({"ItemType":"Map","Zoom":12.5,"Center":{"X":174,"Y":-41}})",
         "Free/Map - = -41.28,174.77@12.5"},
        {R"({"ItemType":"Map","Center":"here"})", "Free/Map - = -41.28,174.77@16"},
        {R"({"ItemType":"File","Value":[{"FileId":"5","FileName":"pump.pdf"},)"
         R"({"FileId":"9","FileName":"gone.pdf"},{"FileId":5},{"FileName":"x"},"loose"]})",
         "Free/Files - = /srv/attachments/HVDC/pump.pdf|||"},
        {R"({"ItemType":"File","Value":"pump.pdf"})", "Free/Files - = "},
        {R"({"Label":"Change","Value":"42","ItemType":"RFCForm","SharedDefinitionKey":"{k"})",
         "RequestForChange#42 - = {k"},
        {R"({"Label":"Change","Value":"forty","ItemType":"RFCForm"})", "Plain Change: = forty"},
    };
    for (const RowCase& row : cases) {
        EXPECT_EQ(describe(*rowOf(row.item, job)), QString::fromLatin1(row.expected)) << row.item;
    }
    // The two centres that are no pair of reals went to the crash reporter.
    EXPECT_EQ(reporter.reports.size(), 2u);
    // Must come after the last row is built, as the rows are made under the German locale.
    QLocale::setDefault(previous);
}

TEST_F(JobPanelTest, FileEntriesOfTheJobsOwnDefinitionGetTheirLocalPaths) {
    // The definition holds file ids as strings while FileModel has them as numbers, so "5" has to
    // be matched with 5.
    JobModel job =
        jobWith(R"([{"Label":"Documents","SectionItems":[{"Items":[{"ItemType":"File","Value":)"
                R"([{"FileId":"5","FileName":"pump.pdf","FileSize":"2500000"},)"
                R"({"FileId":"6","FileName":"plan.dwg","FileSize":"512"}]}]}]}])");
    FileModel downloaded;
    downloaded.id = 5;
    downloaded.localPath = QStringLiteral("/srv/HVDC/attachments/pump.pdf");
    // Has an id but no local path, as opposed to a file the job does not know at all.
    FileModel notDownloaded;
    notDownloaded.id = 6;
    job.files = {downloaded, notDownloaded};
    // Called for its effect on the job: it writes FileURL into the file entries of the job's own
    // sections. The returned list is not needed, and the cast says so to the compiler.
    static_cast<void>(JobDetailsRootContainer::buildSectionList(job));
    const Json& entries = job.sections[0].sectionItems[0].items[0].value;
    EXPECT_EQ(entries[0]["FileURL"], "/srv/HVDC/attachments/pump.pdf");
    // A file without a local path still gets the key, with an empty text.
    EXPECT_EQ(entries[1]["FileURL"], "");
}

TEST_F(JobPanelTest, HistoryTextsComeFromTheHeadersValues) {
    struct HistoryCase {
        // Null means that the job has no header, which differs from a header without usable
        // values: the first text is then Unknown Header and not Unknown First Value.
        const char* header;
        const char* first;
        const char* second;
    };
    // The first two entries of the value array give the two texts, and a third is ignored. Each
    // position falls back on its own, so one good entry keeps its text beside an unknown second. A
    // value that is not an array, or an entry without a string value, counts as missing.
    const HistoryCase cases[] = {
        {nullptr, "Unknown Header", "Unknown Second Value"},
        {R"({"Value":[]})", "Unknown First Value", "Unknown Second Value"},
        {R"({"Value":[{"Value":"Routine inspection"}]})", "Routine inspection",
         "Unknown Second Value"},
        {R"({"Value":[{"Value":"Routine"},{"Value":"12/03/25"},{"Value":"Ann"}]})", "Routine",
         "12/03/25"},
        {R"({"Value":"Routine"})", "Unknown First Value", "Unknown Second Value"},
        {R"({"Value":[{"Value":3},"loose"]})", "Unknown First Value", "Unknown Second Value"},
    };
    for (const HistoryCase& entry : cases) {
        const std::optional<Header> header =
            entry.header ? std::optional(Header::fromJson(Json::parse(entry.header)))
                         : std::nullopt;
        const auto [first, second] = JobDetailsRootContainer::historyTexts(header);
        EXPECT_EQ(first, QString::fromLatin1(entry.first)) << (entry.header ? entry.header : "-");
        EXPECT_EQ(second, QString::fromLatin1(entry.second));
    }
}

TEST(FilesValueWidgetTest, SizesSwitchUnitsAtAThousandAndAMillionBytes) {
    // Below 1,000,000 the bytes are divided by 1,000 and shown as KB, even under a thousand: 512
    // gives 0.51. The unit is chosen before rounding, so 999999 is 999.999 KB and reads 1000.00
    // KB, not 1.00 MB. Text that is no number gives 0 KB without decimals, unlike a real zero,
    // which gives 0.00 KB.
    const std::pair<const char*, const char*> sizes[] = {
        {"", "0 KB"},           {"lots", "0 KB"},       {"512", "0.51 KB"},
        {"999", "1.00 KB"},     {"1000", "1.00 KB"},    {"999999", "1000.00 KB"},
        {"1000000", "1.00 MB"}, {"2500000", "2.50 MB"}, {"0", "0.00 KB"},
    };
    for (const auto& [text, expected] : sizes) {
        EXPECT_EQ(FilesValueWidget::fileSizeText(QString::fromLatin1(text)),
                  QString::fromLatin1(expected))
            << text;
    }
}

TEST(FilesValueWidgetTest, NamesSplitAtTheirLastDot) {
    using Parts = FilesValueWidget::FileNameParts;
    // The dot belongs to the extension, so joining the two parts gives the whole name back.
    // Without a dot the extension is empty.
    EXPECT_EQ(FilesValueWidget::splitFileName(QStringLiteral("README")),
              (Parts{QStringLiteral("README"), QString()}));
    EXPECT_EQ(FilesValueWidget::splitFileName(QStringLiteral("pump.pdf")),
              (Parts{QStringLiteral("pump"), QStringLiteral(".pdf")}));
    // Earlier dots stay in the name: only .dwg is split off.
    EXPECT_EQ(FilesValueWidget::splitFileName(QStringLiteral("site.plan.v2.dwg")),
              (Parts{QStringLiteral("site.plan.v2"), QStringLiteral(".dwg")}));
    // A leading dot gets no special treatment: the name part is empty and the whole text is the
    // extension.
    EXPECT_EQ(FilesValueWidget::splitFileName(QStringLiteral(".env")),
              (Parts{QString(), QStringLiteral(".env")}));
}

}  // namespace

}  // namespace tarnwell::testing
