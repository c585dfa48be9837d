/*
 * Starts this same executable again with the given arguments and collects what the child writes to
 * its standard output through an anonymous pipe. The text is returned only when the child ends
 * with exit code 0.
 */
#include "tests/support/ChildProcess.h"

#include <windows.h>

#include "base/KernelHandles.h"

namespace vendaxo::test {

std::string OutputOfThisProgram(const std::string& arguments) {
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    base::UniqueKernelHandle readEnd;
    base::UniqueKernelHandle writeEnd;
    if (!CreatePipe(readEnd.receive(), writeEnd.receive(), &inheritable, 0)) {
        return {};
    }
    // Only the write end is meant for the child, so the read end is kept out of the handles it
    // inherits.
    SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The path is quoted so that spaces in it do not split the command line.
    std::string command = "\"" + std::string(path) + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &started)) {
        return {};
    }
    const base::UniqueKernelHandle process(started.hProcess);
    const base::UniqueKernelHandle thread(started.hThread);
    // The child holds the only write end left, so the reads end when it does.
    writeEnd.reset();
    std::string output;
    char buffer[256];
    DWORD read = 0;
    // The loop ends when a read fails or returns zero bytes, which happens once the child's write
    // end closes.
    while (ReadFile(readEnd.get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        output.append(buffer, read);
    }
    WaitForSingleObject(process.get(), INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.get(), &exitCode);
    // exitCode starts at 1, so a failed GetExitCodeProcess also drops the output.
    return exitCode == 0 ? output : std::string();
}

}  // namespace vendaxo::test
