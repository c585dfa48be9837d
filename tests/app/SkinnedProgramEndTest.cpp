// The skinned program ends cleanly: closing its window (with its close
// animation) and Yes to the exit question both end the process with code 0
// after the end routine, which finds no memory DC live and runs once.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/KernelHandles.h"
#include "forms/SystemCommands.h"

namespace {

struct Ending {
    bool ended = false;
    DWORD exitCode = 0;
    std::string report;
};

Ending RunHelper(const std::string& mode) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string report = std::string(folder) + "vendaxo-skinned-end-" + mode + "-" +
                               std::to_string(GetCurrentProcessId()) + ".txt";
    DeleteFileA(report.c_str());
    std::string command = "\"" + vendaxo::forms::RunDirectory() +
                          "\\app_skinned_end_helper.exe\" " + mode + " \"" + report + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    Ending ending;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return ending;
    }
    const vendaxo::base::UniqueKernelHandle child(process.hProcess);
    const vendaxo::base::UniqueKernelHandle childThread(process.hThread);
    ending.ended = WaitForSingleObject(child.get(), 60000) == WAIT_OBJECT_0;
    if (!ending.ended) {
        TerminateProcess(child.get(), 9);
        WaitForSingleObject(child.get(), 10000);
    }
    GetExitCodeProcess(child.get(), &ending.exitCode);
    std::ifstream file(report);
    std::stringstream text;
    text << file.rdbuf();
    ending.report = text.str();
    DeleteFileA(report.c_str());
    return ending;
}

TEST(SkinnedProgramEnd, ClosingTheWindowEndsWithCodeZeroAfterOneEndRoutineOnAnEmptyPool) {
    const Ending ending = RunHelper("close");
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 0u);
    EXPECT_EQ(ending.report, "pool 0\nfinalized\nloop returned 0\n");
}

TEST(SkinnedProgramEnd, YesToTheExitQuestionEndsWithCodeZeroAfterTheEndRoutine) {
    const Ending ending = RunHelper("yes");
    ASSERT_TRUE(ending.ended);
    EXPECT_EQ(ending.exitCode, 0u);
    // The program ends inside the click: the loop never returns.
    EXPECT_EQ(ending.report, "pool 0\nfinalized\n");
}

}  // namespace
