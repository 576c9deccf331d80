/*
 * Loads folders of JSON files into a DataStore and checks the lookup by file stem, the error for a
 * folder that cannot be loaded, and the shape of the sample data. The first two tests build their
 * own temporary folders; the last reads the default data folder, so editing the sample files can
 * break it.
 */
#include "data_store.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <fstream>
#include <set>

#include "command_line.h"

namespace tarnwell::devserver {
namespace {

std::filesystem::path folderOf(const QTemporaryDir& dir) {
    return dir.path().toStdString();
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // test loads the folder.
    std::ofstream(file) << content;
}

TEST(DataStoreTest, LoadsEveryJsonFileByItsStem) {
    QTemporaryDir dir;
    writeFile(folderOf(dir) / "tenants.json", R"({"b":1,"a":2})");
    writeFile(folderOf(dir) / "users.json", "[1, 2]");
    writeFile(folderOf(dir) / "notes.txt", "not data");

    auto store = DataStore::loadFolder(folderOf(dir));

    ASSERT_TRUE(store) << store.error();
    EXPECT_EQ(store->names(), (std::vector<std::string>{"tenants", "users"}));
    ASSERT_NE(store->find("tenants"), nullptr);
    // The file has b before a; a Json type that sorts its keys would dump a first.
    EXPECT_EQ(store->find("tenants")->dump(), R"({"b":1,"a":2})") << "field order is kept";
    EXPECT_EQ(*store->find("users"), Json::parse("[1, 2]"));
    EXPECT_EQ(store->find("notes"), nullptr);
}

TEST(DataStoreTest, FailureNamesTheFileOrFolderAtFault) {
    QTemporaryDir dir;
    writeFile(folderOf(dir) / "good.json", "{}");
    // A single broken file fails the whole load, although good.json beside it is valid.
    writeFile(folderOf(dir) / "broken.json", R"({"tenant": )");
    const struct {
        std::filesystem::path folder;
        std::string named;
    } cases[] = {
        {folderOf(dir), (folderOf(dir) / "broken.json").string()},
        {folderOf(dir) / "absent", (folderOf(dir) / "absent").string()},
    };
    for (const auto& c : cases) {
        auto store = DataStore::loadFolder(c.folder);
        ASSERT_FALSE(store) << c.folder;
        EXPECT_NE(store.error().find(c.named), std::string::npos) << store.error();
    }
}

// The routes that serve the organisation rely on this shape.
TEST(DataStoreTest, SampleOrganisationHasATenantTwoInstancesAndTwoUsers) {
    auto store = DataStore::loadFolder(CommandLine::defaultDataDir());
    ASSERT_TRUE(store) << store.error();
    const Json* organisation = store->find("organisation");
    ASSERT_NE(organisation, nullptr);

    // Collects the ids of the tenant, the instances and the users in one set, which drops
    // duplicates: 1 + 2 + 2 gives 5 only if none is shared between the lists.
    std::set<std::string> ids{organisation->at("tenant").at("id").get<std::string>()};
    EXPECT_FALSE(organisation->at("tenant").at("name").get<std::string>().empty());
    const struct {
        const char* list;
        std::vector<const char*> fields;
    } lists[] = {{"erpInstances", {"id", "code", "name"}}, {"users", {"id", "email", "name"}}};
    for (const auto& list : lists) {
        const Json& entries = organisation->at(list.list);
        ASSERT_EQ(entries.size(), 2u) << list.list;
        for (const Json& entry : entries) {
            for (const char* field : list.fields) {
                // A missing field makes at() throw, which fails the test just as an empty one
                // does.
                EXPECT_FALSE(entry.at(field).get<std::string>().empty()) << list.list << field;
            }
            ids.insert(entry.at("id").get<std::string>());
        }
    }
    EXPECT_EQ(ids.size(), 5u) << "every id is distinct";
}

}  // namespace
}  // namespace tarnwell::devserver
