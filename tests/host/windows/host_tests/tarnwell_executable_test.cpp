// What the built program carries: its version information, manifest, icon and load-time
// imports, read from the file as the application module and the system read them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "executable_file.h"
#include "expected_build_settings.h"
#include "plugin_names.h"
#include "program_run.h"
#include "version_block.h"

namespace {

// The macro packs the sublanguage above ten language bits: (1 << 10) | 9 gives 0x0409, the
// language the version resource must be stored under.
constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::wstring TarnwellPath() {
    return ProgramRun::PathInTestFolder(L"Tarnwell.exe");
}

// Reads the value's bytes as UTF-16 units and cuts at the first NUL, so a stored terminator does
// not spoil the comparison. Eighteen bytes holding "Tarnwell" and its NUL become nine units and
// then eight characters. Without a NUL, find gives npos and the whole text stays.
std::wstring TextOf(const VersionBlock& block) {
    std::wstring text(block.value.size() / 2, L'\0');
    std::memcpy(text.data(), block.value.data(), text.size() * 2);
    return text.substr(0, text.find(L'\0'));
}

// Gives an empty vector on failure, whether the file has no version resource or cannot be read, so
// callers assert that it is not empty before they query it.
std::vector<BYTE> VersionInfo() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(TarnwellPath().c_str(), &ignored);
    std::vector<BYTE> data(size);
    // A size of 0 ends the test here, before the second call would be handed an empty buffer.
    if (size == 0 || !GetFileVersionInfoW(TarnwellPath().c_str(), 0, size, data.data())) {
        data.clear();
    }
    return data;
}

// VerQueryValueW hands back a pointer into versionInfo; the returned string is a copy, so it may
// outlive the buffer. A path that is not there yields "(missing)", which shows up in the failure
// message in place of a null pointer being read.
std::wstring QueryText(std::vector<BYTE>& versionInfo, const std::wstring& path) {
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(versionInfo.data(), path.c_str(), reinterpret_cast<void**>(&text),
                        &length)) {
        return L"(missing)";
    }
    return std::wstring(text);
}

struct StringEntry {
    const wchar_t* key;
    const wchar_t* value;
};

// The order counts: one test looks entries up by key, but the order test compares this table with
// the resource index by index.
const StringEntry kStringTable[] = {
    {L"CompanyName", kExpectedCompanyName},       {L"FileDescription", kExpectedProductName},
    {L"FileVersion", kExpectedProductVersion},    {L"InternalName", kExpectedInternalName},
    {L"LegalCopyright", kExpectedLegalCopyright}, {L"OriginalFilename", kExpectedOriginalFilename},
    {L"ProductName", kExpectedProductName},       {L"ProductVersion", kExpectedProductVersion},
};

TEST(TarnwellExecutable, VersionStringsReadBackFromTheUsEnglishTable) {
    std::vector<BYTE> versionInfo = VersionInfo();
    ASSERT_FALSE(versionInfo.empty());
    for (const StringEntry& entry : kStringTable) {
        // The table's name is the language and the code page in hex, 0409 and 04e4 (1252), the
        // same pair the Translation value below must hold.
        EXPECT_EQ(QueryText(versionInfo, std::wstring(L"\\StringFileInfo\\040904e4\\") + entry.key),
                  entry.value);
    }

    DWORD* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(versionInfo.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes and each language and code page pair takes one DWORD, so 4 means
    // exactly one pair; a second would make it 8.
    ASSERT_EQ(length, sizeof(DWORD)) << "one translation";
    EXPECT_EQ(LOWORD(*translation), 0x0409);
    EXPECT_EQ(HIWORD(*translation), 0x04E4);
}

TEST(TarnwellExecutable, VersionStringsStandInTheirOrderInOneTable) {
    // The version API finds strings by key and tells nothing of their order or of further tables,
    // so this test parses the raw resource.
    const ExecutableFile executable(TarnwellPath());
    const std::string resource =
        executable.Resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), kUsEnglish);
    ASSERT_FALSE(resource.empty()) << "version resource 1 in language 0x0409";

    const VersionBlock root = VersionBlock::Parse(resource);
    const VersionBlock* stringFileInfo = root.Child(L"StringFileInfo");
    ASSERT_NE(stringFileInfo, nullptr);
    // Has to be an assertion that stops the test, since children[0] is read next.
    ASSERT_EQ(stringFileInfo->children.size(), 1u);
    const VersionBlock& table = stringFileInfo->children[0];
    EXPECT_EQ(table.key, L"040904e4");
    // With both sizes equal, the loop's index stays inside the table and the resource alike.
    ASSERT_EQ(table.children.size(), std::size(kStringTable));
    for (size_t index = 0; index < table.children.size(); ++index) {
        EXPECT_EQ(table.children[index].key, kStringTable[index].key);
        EXPECT_EQ(TextOf(table.children[index]), kStringTable[index].value);
    }
}

TEST(TarnwellExecutable, FixedVersionCarriesTheSameFourNumbers) {
    std::vector<BYTE> versionInfo = VersionInfo();
    ASSERT_FALSE(versionInfo.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(versionInfo.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));

    const auto [major, minor, patch, build] = kExpectedVersionNumbers;
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(build, patch));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(minor, major));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(build, patch));
    // The mask tells which flag bits are meaningful, so the zero below it is a real statement that
    // no flag, such as debug or prerelease, is set.
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
}

TEST(TarnwellExecutable, ManifestAsksForPerMonitorV2AsInvokerOnWindows7To10) {
    const ExecutableFile executable(TarnwellPath());
    const std::string manifest = executable.Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty()) << "manifest resource 1";

    // Plain substrings, so spacing and attribute order elsewhere do not matter. The angle brackets
    // do: an element listing PerMonitorV2 along with a fallback value would not match.
    const char* required[] = {
        ">PerMonitorV2<",
        "level=\"asInvoker\"",
        "uiAccess=\"false\"",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    };
    for (const char* text : required) {
        EXPECT_NE(manifest.find(text), std::string::npos) << text;
    }
}

TEST(TarnwellExecutable, IconGroup101HoldsOneImage) {
    const ExecutableFile executable(TarnwellPath());
    const std::string group = executable.Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(101));
    // Six bytes are the three WORDs of the group header (reserved, type, image count); a shorter
    // resource must stop here, before the copy reads past it.
    ASSERT_GE(group.size(), 6u) << "icon group resource 101";

    WORD header[3];
    std::memcpy(header, group.data(), sizeof(header));
    EXPECT_EQ(header[1], 1) << "an icon, not a cursor";
    EXPECT_EQ(header[2], 1) << "a single image";
}

TEST(TarnwellExecutable, ImportsTheEngineAndSixteenPluginLibrariesButLinksFirebaseCore) {
    const ExecutableFile executable(TarnwellPath());
    std::vector<std::string> imports = executable.ImportedLibraries();
    // Import names keep whatever case they were linked with, while Windows ignores it, so they are
    // lowered once and compared exactly afterwards. The cast to unsigned char keeps tolower within
    // its defined range.
    for (std::string& name : imports) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // Searches the lowered names for an exact match, so its argument must be lower case too.
    const auto imported = [&imports](const std::string& name) {
        return std::find(imports.begin(), imports.end(), name) != imports.end();
    };

    EXPECT_TRUE(imported("tarnwell_engine.dll"));
    for (const char* library : kPluginNamesInOrder) {
        // The shared list names this plugin as well, although no library of its own is loaded; the
        // check after the loop makes sure of that.
        if (std::string(library) == "firebase_core") {
            continue;  // linked into the program
        }
        EXPECT_TRUE(imported(std::string(library) + "_plugin.dll")) << library;
    }
    EXPECT_FALSE(imported("firebase_core_plugin.dll"));
    for (const std::string& name : imports) {
        // Prefixes are compared because these runtime libraries carry version and variant
        // suffixes, as in libstdc++-6.dll.
        EXPECT_FALSE(name.starts_with("libstdc++") || name.starts_with("libgcc")
                     || name.starts_with("libwinpthread"))
            << name << ": the compiler's runtime is linked in, not shipped beside the program";
    }
}

}  // namespace
