// The built program, started as a user or a shortcut would start it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin_names.h"
#include "program_run.h"
#include "scoped_environment_variable.h"
#include "scoped_registry_value.h"
#include "test_log_file.h"

namespace {

// Writes two lowercase digits for each byte in order, so the bytes c3 bc become "c3bc" and an
// empty string stays empty. Taking each char as unsigned keeps byte >> 4 between 0 and 15 for
// bytes above 0x7F.
std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

// What follows "<prefix>" up to the next blank.
std::string FieldOf(const std::string& line, const std::string& prefix) {
    // The first occurrence anywhere in the line counts, and a missing prefix gives an empty
    // string, which fails a comparison with a real value.
    const size_t start = line.find(prefix);
    if (start == std::string::npos) {
        return {};
    }
    const size_t valueStart = start + prefix.size();
    // For the last field no blank follows: find gives npos, the difference is a huge count, and
    // substr stops at the end of the line.
    return line.substr(valueStart, line.find(' ', valueStart) - valueStart);
}

// The log and the close switch are set up before a test body starts the program, because a process
// takes its environment when it is created. Without the close switch the window would stay open
// and the run would not end by itself.
class TarnwellProgram : public testing::Test {
protected:
    TestLogFile log;
    // The stand-in engine closes the window after its first frame, as a user would.
    ScopedEnvironmentVariable closeAfterFirstFrame{L"TARNWELL_TEST_ENGINE_CLOSE_AFTER_FIRST_FRAME",
                                                   L"1"};

    // Gives an empty string when the callback was not logged, so the checks on its fields fail
    // with a message and nothing reads past an empty vector.
    std::string FirstFrameLine() const {
        const std::vector<std::string> lines = log.LinesStartingWith("first-frame callback done");
        return lines.empty() ? std::string() : lines.front();
    }
};

// The rectangle is left, top, width and height in physical pixels. From 10,10,1280,720 at 96 DPI,
// 144 DPI scales by 1.5 to 15,15,1920,1080; 120 DPI scales by 1.25, where 12.5 becomes 12.
struct DpiCase {
    DWORD dpi;
    std::string windowRect;
};

TEST_F(TarnwellProgram, OpensAtTheOriginAndSizeScaledByTheMonitorsDpi) {
    const DpiCase cases[] = {
        {144, "15,15,1920,1080"},
        {120, "12,12,1600,900"},
        {96, "10,10,1280,720"},
    };
    ScopedRegistryValue logPixels(L"Control Panel\\Desktop", L"LogPixels");
    for (const DpiCase& each : cases) {
        // A log for each case, so lines of an earlier run cannot satisfy this one. It takes over
        // from the fixture's log while it is in scope.
        TestLogFile runLog;
        // Has to be written before the program starts, since the run is expected to report this
        // very DPI.
        logPixels.SetDword(each.dpi);

        ProgramRun run(TarnwellCommandLine(L""));

        ASSERT_TRUE(run.Finished()) << each.dpi << " DPI";
        EXPECT_EQ(run.ExitCode(), 0u);
        EXPECT_TRUE(runLog.Contains("dpi queried dpi=" + std::to_string(each.dpi)));
        // at(0) throws when the line is missing, which fails the test cleanly where an index would
        // read past the end.
        const std::string firstFrame = runLog.LinesStartingWith("first-frame callback done").at(0);
        EXPECT_EQ(FieldOf(firstFrame, "window="), each.windowRect) << each.dpi << " DPI";
        // The engine's view was made at the client area's physical size.
        const std::string client = FieldOf(firstFrame, "client=");
        const std::string created = runLog.LinesStartingWith("engine created").at(0);
        EXPECT_EQ(client, "0,0," + FieldOf(created, "width=") + "," + FieldOf(created, "height="));
    }
}

// The first member is raw command line text, quotes included; the second is what the engine must
// receive after splitting and conversion.
struct ArgumentsCase {
    std::wstring commandLineArguments;
    std::vector<std::string> utf8;
};

TEST_F(TarnwellProgram, DeliversTheArgumentsAfterTheProgramNameAsUtf8) {
    // Quotes join "two three" into one argument. The unpaired surrogate D800 has no UTF-8 form and
    // arrives as an empty argument that still counts, so "third" keeps index 2. In the last case
    // the literal is split after \x9f because the escape would otherwise swallow the "e".
    const ArgumentsCase cases[] = {
        {L"", {}},
        {L"one \"two three\"", {"one", "two three"}},
        {L"first \xD800 third", {"first", "", "third"}},
        {L"Gr\u00fc\u00dfe \U0001F600",
         {"Gr\xc3\xbc\xc3\x9f"
          "e",
          "\xf0\x9f\x98\x80"}},
    };
    for (const ArgumentsCase& each : cases) {
        TestLogFile runLog;
        ProgramRun run(TarnwellCommandLine(each.commandLineArguments));
        ASSERT_TRUE(run.Finished());

        // The count line comes first and one line for each argument follows; with no arguments
        // "engine arguments count=0" stands alone.
        std::vector<std::string> expected{"engine arguments count="
                                          + std::to_string(each.utf8.size())};
        for (size_t index = 0; index < each.utf8.size(); ++index) {
            // Hex keeps blanks and bytes outside ASCII readable in a log made of lines and fields.
            expected.push_back("engine argument index=" + std::to_string(index)
                               + " utf8=" + Hex(each.utf8[index]));
        }
        // This shorter prefix matches the count line and the index lines alike, so comparing the
        // vectors also catches extra, missing or reordered arguments.
        std::vector<std::string> logged = runLog.LinesStartingWith("engine argument");
        EXPECT_EQ(logged, expected) << "case #" << (&each - cases);
    }
}

TEST_F(TarnwellProgram, RunsTheEngineInItsWindowAndEndsWithZeroAfterTheWindowCloses) {
    ProgramRun run(TarnwellCommandLine(L""));

    ASSERT_TRUE(run.Finished());
    EXPECT_EQ(run.ExitCode(), 0u);
    EXPECT_TRUE(
        log.Contains("engine settings asset_folder=data\\assets "
                     "icu_data_file=data\\icudtl.dat module_file=data\\app.so "
                     "entry_point="));
    int previous = -1;
    for (const char* name : kPluginNamesInOrder) {
        const int registered = log.IndexOf(std::string("plugin registered ") + name + " ");
        EXPECT_GT(registered, previous) << name;
        previous = registered;
    }
    // previous now holds the last plugin's line, so this places the whole registration before the
    // callback.
    EXPECT_LT(previous, log.IndexOf("next-frame callback set view_attached=1"));
    // Together with the 1 checked below, this shows that the window becomes visible between
    // drawing the first frame and the end of its callback.
    EXPECT_TRUE(log.Contains("frame drawn number=1 top_level_visible=0"));
    const std::string firstFrame = FirstFrameLine();
    EXPECT_EQ(FieldOf(firstFrame, "top_level_visible="), "1");
    EXPECT_EQ(FieldOf(firstFrame, "show_state="), "normal");
    EXPECT_EQ(FieldOf(firstFrame, "title="), "Tarnwell");
    // IndexOf gives -1 for a missing line, so the comparison with the unload line also fails when
    // the library was not unloaded.
    const int shutDown = log.IndexOf("engine shut down");
    EXPECT_GT(shutDown, log.IndexOf("first-frame callback done"));
    EXPECT_LT(shutDown, log.IndexOf("engine library unloaded"))
        << "the engine shuts down before the process ends";
}

TEST_F(TarnwellProgram, EndsWithOneWhenTheEngineOrItsViewCannotBeCreated) {
    // Both failures must look alike from outside: exit code 1, no plugin and no frame, yet a
    // destroyed view controller.
    for (const wchar_t* failure : {L"engine", L"view"}) {
        TestLogFile runLog;
        ScopedEnvironmentVariable fail(L"TARNWELL_TEST_ENGINE_FAIL", failure);

        ProgramRun run(TarnwellCommandLine(L""));

        ASSERT_TRUE(run.Finished());
        EXPECT_EQ(run.ExitCode(), 1u);
        EXPECT_FALSE(runLog.Contains("plugin registered"));
        EXPECT_FALSE(runLog.Contains("frame drawn"));
        EXPECT_TRUE(runLog.Contains("view controller destroyed"));
    }
}

// parent is the switch for the launcher, consoleProcesses the expected count as logged text, and
// consoleOpened whether Tarnwell had to make a console itself.
struct ProgramConsoleCase {
    const wchar_t* parent;
    std::string consoleProcesses;
    bool consoleOpened;
};

TEST_F(TarnwellProgram, UsesItsParentsConsoleAndOpensOneOnlyUnderADebugger) {
    const ProgramConsoleCase cases[] = {
        // Like a command prompt: Tarnwell shares that console with it.
        {L"--with-console", "2", false},
        // Like a shortcut: no console at all.
        {L"--without-console", "0", false},
        // A debugger without a console: Tarnwell opens one of its own.
        {L"--debugger", "1", true},
    };
    for (const ProgramConsoleCase& each : cases) {
        TestLogFile runLog;
        // The launcher's quoted path comes first, then its switch, then the complete command line
        // it is to start. Quoting keeps a test folder with blanks in one piece.
        ProgramRun run(L"\"" + ProgramRun::PathInTestFolder(L"program_launcher.exe") + L"\" "
                       + each.parent + L" " + TarnwellCommandLine(L""));

        ASSERT_TRUE(run.Finished());
        EXPECT_EQ(run.ExitCode(), 0u) << runLog.Text();
        const std::vector<std::string> console = runLog.LinesStartingWith("engine console");
        // Exactly one line is required before console[0] is read.
        ASSERT_EQ(console.size(), 1u);
        EXPECT_EQ(FieldOf(console[0], "processes="), each.consoleProcesses)
            << "case #" << (&each - cases);
        // The streams are redirected only for a console the program opened; one shared with the
        // parent must leave this line out.
        EXPECT_EQ(runLog.Contains("output streams resynchronised"), each.consoleOpened)
            << "case #" << (&each - cases);
    }
}

}  // namespace
