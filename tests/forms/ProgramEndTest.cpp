// How the program ends: the end routine runs once after the window is gone,
// and a run-time error ends with -1 without it. Each case runs in a process
// of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/KernelHandles.h"
#include "forms/Program.h"

namespace vendaxo::forms::test {
namespace {

struct Outcome {
    DWORD exitCode = 0;
    std::string journal;
};

std::string HelperPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory(path);
    return directory.substr(0, directory.find_last_of('\\')) + "\\forms_program_helper.exe";
}

Outcome RunHelper(const std::string& mode) {
    char folder[MAX_PATH] = {};
    char journal[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "frm", 0, journal);
    std::string command = "\"" + HelperPath() + "\" " + mode + " \"" + journal + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    Outcome outcome;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "could not start " << command;
        return outcome;
    }
    const base::UniqueKernelHandle child(process.hProcess);
    const base::UniqueKernelHandle childThread(process.hThread);
    if (WaitForSingleObject(child.get(), 60000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << mode << " did not end";
        TerminateProcess(child.get(), 3);
    }
    GetExitCodeProcess(child.get(), &outcome.exitCode);
    std::ifstream file(journal);
    std::stringstream text;
    text << file.rdbuf();
    outcome.journal = text.str();
    file.close();
    DeleteFileA(journal);
    return outcome;
}

TEST(FormsProgramEnd, EachWayOfEndingRunsTheEndRoutineAsItShould) {
    struct Case {
        const char* mode;
        DWORD exitCode;
        const char* journal;
    };
    const Case cases[] = {
        // Ended by the program: window destroyed first, end routine once.
        {"end", 7, "created\nend\n"},
        // The user closed the last window: the loop ends and returns.
        {"close", 0, "created\nend\nloop returned\n"},
        // A handler failed: -1 and no end routine.
        {"error", static_cast<DWORD>(-1), "created\n"},
        // A window that has no template: -1 before anything was created.
        {"missing", static_cast<DWORD>(-1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Outcome outcome = RunHelper(c.mode);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.journal, c.journal);
    }
}

}  // namespace
}  // namespace vendaxo::forms::test
