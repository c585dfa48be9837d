// Method thunks: the 32-bit assembly byte for byte, the x86-64 thunks executed, a window
// subclassed through a thunk, and the routine calls built on them.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <cstdint>
#include <vector>

#include "skin/core/ControlTable.h"
#include "skin/core/ExecutableMemory.h"
#include "skin/core/MethodThunk.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/Subclass.h"
#include "skin/core/ThunkAssembly.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::skin::test {
namespace {

// Distinct values, so each can be told apart where it is placed in the expected bytes.
constexpr std::uint32_t kObject = 0x11223344;
constexpr std::uint32_t kOperation = 0x55667788;
constexpr std::uint32_t kEpilogue = 0x99AABBCC;

// Joins the pieces in the order given.
base::Bytes Concat(std::initializer_list<base::Bytes> pieces) {
    base::Bytes all;
    for (const base::Bytes& piece : pieces) {
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return all;
}

// The fixed pieces of a 32-bit thunk, with the test object pointer filled in.
base::Bytes Prologue(std::uint8_t popCount) {
    // popCount is the number of argument bytes, four per argument. For example, 2 arguments give
    // 0x08.
    return {0x55, 0x8B, 0xEC, 0x6A, popCount, 0x53, 0x56, 0x57, 0x6A, 0x00, 0xD9,
            0x3C, 0x24, 0xDB, 0xE3, 0x68,     0x44, 0x33, 0x22, 0x11, 0x8B, 0xC4};
}
base::Bytes ArgumentCopy(std::uint8_t argumentBytes) {
    // argumentBytes has the same value as the pop count unless the caller removes the arguments.
    return {0xB9, argumentBytes, 0x00, 0x00, 0x00, 0x2B, 0xE1, 0x8D, 0x75, 0x08, 0x8D, 0x3C, 0x24,
            0xFC, 0xF3,          0xA4, 0x8B, 0x4D, 0xF8, 0x8B, 0x75, 0xF4, 0x8B, 0x7D, 0xF0};
}
const base::Bytes kCallTail = {0x50, 0xB8, 0x88, 0x77, 0x66, 0x55, 0x68,
                               0xCC, 0xBB, 0xAA, 0x99, 0xFF, 0xE0};

TEST(MethodThunk32, PiecesForEachArgumentCount) {
    struct Case {
        int count;
        base::Bytes expected;
    };
    // A count of 0 has no argument-copy piece. Counts 2, 3 and 4 give 0x08, 0x0C and 0x10 bytes.
    const Case cases[] = {
        {0, Concat({Prologue(0x00), kCallTail})},
        {2, Concat({Prologue(0x08), ArgumentCopy(0x08), kCallTail})},
        {3, Concat({Prologue(0x0C), ArgumentCopy(0x0C), kCallTail})},
        {4, Concat({Prologue(0x10), ArgumentCopy(0x10), kCallTail})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssembleMethodThunk32(kObject, kOperation, c.count, kEpilogue), c.expected)
            << "N = " << c.count;
    }
}

TEST(MethodThunk32, CallerRemovesArgumentsPushesZeroPopCount) {
    ThunkOptions options;
    options.callerRemovesArguments = true;
    // The pop count drops to 0 while the argument copy still covers 8 bytes.
    EXPECT_EQ(AssembleMethodThunk32(kObject, kOperation, 2, kEpilogue, options),
              Concat({Prologue(0x00), ArgumentCopy(0x08), kCallTail}));
}

TEST(MethodThunk32, LargeCountsPushAWholeWordAndTooLargeOrEcxAreRefused) {
    // 32 arguments are 128 bytes: beyond a signed byte, so the count is pushed as a word.
    const base::Bytes thunk = AssembleMethodThunk32(kObject, kOperation, 32, kEpilogue);
    ASSERT_GE(thunk.size(), 8u);
    EXPECT_EQ(base::Bytes(thunk.begin() + 3, thunk.begin() + 8),
              (base::Bytes{0x68, 0x80, 0x00, 0x00, 0x00}));
    const base::Bytes thirtyOne = AssembleMethodThunk32(kObject, kOperation, 31, kEpilogue);
    // 31 arguments are 124 bytes (0x7C), which still fits a signed byte (127 at most), so the
    // short form is kept.
    EXPECT_EQ(base::Bytes(thirtyOne.begin() + 3, thirtyOne.begin() + 5), (base::Bytes{0x6A, 0x7C}));

    // 128 arguments is the largest count accepted. 129 and a negative count give an empty result,
    // which is how refusal is signalled.
    EXPECT_FALSE(AssembleMethodThunk32(kObject, kOperation, 128, kEpilogue).empty());
    EXPECT_TRUE(AssembleMethodThunk32(kObject, kOperation, 129, kEpilogue).empty());
    EXPECT_TRUE(AssembleMethodThunk32(kObject, kOperation, -1, kEpilogue).empty());
    ThunkOptions ecx;
    ecx.passEcx = true;
    // Neither the 32-bit nor the 64-bit assembler accepts passEcx.
    EXPECT_TRUE(AssembleMethodThunk32(kObject, kOperation, 2, kEpilogue, ecx).empty());
    EXPECT_TRUE(AssembleMethodThunk64(kObject, kOperation, 2, ecx).empty());
}

TEST(MethodThunk32, SharedEpilogue) {
    const base::Bytes expected = {0x8B, 0x4D, 0xFC, 0x8B, 0x5D, 0xF8, 0x8B, 0x75, 0xF4, 0x8B,
                                  0x7D, 0xF0, 0xD9, 0x6D, 0xEC, 0x8B, 0xE5, 0x5D, 0x8D, 0x64,
                                  0x0C, 0x04, 0xF7, 0xD9, 0x8B, 0x4C, 0x0C, 0xFC, 0xFF, 0xE1};
    // One fixed sequence shared by all thunks, whatever the argument count.
    EXPECT_EQ(ThunkEpilogue32(), expected);
}

#if defined(_WIN64)

// What an operation reached through a thunk saw.
struct Seen {
    // Filled in by Record from what the thunk passed.
    const void* object = nullptr;
    std::vector<LONG_PTR> arguments;
};

struct Target {
    Seen seen;
    // The value every operation returns, so the test can check it comes back unchanged through the
    // thunk.
    LONG_PTR result = 0;
};

using Ref = Target* const*;

// An operation gets, as its first argument, the address of a slot holding the object pointer. It
// reaches the object through that slot.
LONG_PTR Record(Ref self, std::vector<LONG_PTR> arguments) {
    (*self)->seen.object = *self;
    (*self)->seen.arguments = std::move(arguments);
    return (*self)->result;
}

LONG_PTR Op0(Ref s) {
    return Record(s, {});
}
LONG_PTR Op1(Ref s, LONG_PTR a) {
    return Record(s, {a});
}
LONG_PTR Op2(Ref s, LONG_PTR a, LONG_PTR b) {
    return Record(s, {a, b});
}
LONG_PTR Op3(Ref s, LONG_PTR a, LONG_PTR b, LONG_PTR c) {
    return Record(s, {a, b, c});
}
LONG_PTR Op4(Ref s, LONG_PTR a, LONG_PTR b, LONG_PTR c, LONG_PTR d) {
    return Record(s, {a, b, c, d});
}
LONG_PTR Op5(Ref s, LONG_PTR a, LONG_PTR b, LONG_PTR c, LONG_PTR d, LONG_PTR e) {
    return Record(s, {a, b, c, d, e});
}
LONG_PTR Op7(Ref s, LONG_PTR a, LONG_PTR b, LONG_PTR c, LONG_PTR d, LONG_PTR e, LONG_PTR f,
             LONG_PTR g) {
    return Record(s, {a, b, c, d, e, f, g});
}

template <typename Function>
const void* Address(Function function) {
    // Turns a function pointer into a data pointer, which Windows compilers allow.
    return reinterpret_cast<const void*>(function);
}

// Values that fill all 64 bits, so a lost upper half shows.
LONG_PTR Arg(int n) {
    // For example, Arg(1) is 0x0123456700001111. The upper half is the same for every n, the lower
    // half differs.
    return static_cast<LONG_PTR>(0x0123456700000000LL) + n * 0x1111;
}

TEST(MethodThunk64, EveryArityPassesArgumentsInOrderAndTheResultBack) {
    Target target;
    target.result = 0x7EADBEEF12345678LL;
    // Count 6 is not tested, so operations[6] is a null pointer that is never used. Counts 5 and 7
    // go beyond the four Win64 register arguments and so also test arguments passed on the stack.
    for (int count : {0, 1, 2, 3, 4, 5, 7}) {
        const void* operations[] = {Address(&Op0), Address(&Op1), Address(&Op2), Address(&Op3),
                                    Address(&Op4), Address(&Op5), nullptr,       Address(&Op7)};
        // The thunk adds the object as a hidden first argument. The caller calls the entry as a
        // plain function with only count arguments.
        const MethodThunk thunk = BuildMethodThunk(&target, operations[count], count);
        ASSERT_FALSE(thunk.Empty());
        void* entry = thunk.Entry();
        target.seen = {};
        LONG_PTR result = 0;
        switch (count) {
            case 0:
                result = reinterpret_cast<LONG_PTR (*)()>(entry)();
                break;
            case 1:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR)>(entry)(Arg(1));
                break;
            case 2:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR, LONG_PTR)>(entry)(Arg(1), Arg(2));
                break;
            case 3:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR, LONG_PTR, LONG_PTR)>(entry)(
                    Arg(1), Arg(2), Arg(3));
                break;
            case 4:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR, LONG_PTR, LONG_PTR, LONG_PTR)>(
                    entry)(Arg(1), Arg(2), Arg(3), Arg(4));
                break;
            case 5:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR, LONG_PTR, LONG_PTR, LONG_PTR,
                                                       LONG_PTR)>(entry)(Arg(1), Arg(2), Arg(3),
                                                                         Arg(4), Arg(5));
                break;
            case 7:
                result = reinterpret_cast<LONG_PTR (*)(LONG_PTR, LONG_PTR, LONG_PTR, LONG_PTR,
                                                       LONG_PTR, LONG_PTR, LONG_PTR)>(entry)(
                    Arg(1), Arg(2), Arg(3), Arg(4), Arg(5), Arg(6), Arg(7));
                break;
        }
        EXPECT_EQ(result, target.result) << "N = " << count;
        EXPECT_EQ(target.seen.object, &target) << "N = " << count;
        std::vector<LONG_PTR> expected;
        for (int n = 1; n <= count; ++n) {
            expected.push_back(Arg(n));
        }
        EXPECT_EQ(target.seen.arguments, expected) << "N = " << count;
    }
}

// Calls fn(a, b, c, d, e) with sentinels in every callee-saved integer register and
// tells whether they, and the stack pointer, came back unchanged. Stores fn's result.
extern "C" int CallKeepingRegisters(void* function, LONG_PTR* result);

// Windows x64 convention: rcx holds the function, rdx the result pointer. Eight pushes plus 72
// bytes realign rsp to 16 at the call. [rsp+32] holds the fifth argument above the 32-byte shadow
// space, [rsp+56] the result pointer, and [rsp+64] the stack pointer to compare afterwards. eax
// becomes 1 only if rsp and all eight sentinel registers match. The final .att_syntax restores the
// assembler's default syntax.
asm(R"(
    .intel_syntax noprefix
    .text
    .globl CallKeepingRegisters
CallKeepingRegisters:
    push rbx
    push rsi
    push rdi
    push rbp
    push r12
    push r13
    push r14
    push r15
    sub rsp, 72
    mov [rsp + 56], rdx
    mov rax, rcx
    mov qword ptr [rsp + 32], 5
    mov [rsp + 64], rsp
    mov rbx, 0x1010101010101010
    mov rsi, 0x2020202020202020
    mov rdi, 0x3030303030303030
    mov rbp, 0x4040404040404040
    mov r12, 0x5050505050505050
    mov r13, 0x6060606060606060
    mov r14, 0x7070707070707070
    mov r15, 0x0808080808080808
    mov ecx, 1
    mov edx, 2
    mov r8d, 3
    mov r9d, 4
    call rax
    mov rcx, [rsp + 56]
    mov [rcx], rax
    xor eax, eax
    cmp [rsp + 64], rsp
    jne 1f
    mov rcx, 0x1010101010101010
    cmp rbx, rcx
    jne 1f
    mov rcx, 0x2020202020202020
    cmp rsi, rcx
    jne 1f
    mov rcx, 0x3030303030303030
    cmp rdi, rcx
    jne 1f
    mov rcx, 0x4040404040404040
    cmp rbp, rcx
    jne 1f
    mov rcx, 0x5050505050505050
    cmp r12, rcx
    jne 1f
    mov rcx, 0x6060606060606060
    cmp r13, rcx
    jne 1f
    mov rcx, 0x7070707070707070
    cmp r14, rcx
    jne 1f
    mov rcx, 0x0808080808080808
    cmp r15, rcx
    jne 1f
    mov eax, 1
1:
    add rsp, 72
    pop r15
    pop r14
    pop r13
    pop r12
    pop rbp
    pop rdi
    pop rsi
    pop rbx
    ret
    .att_syntax prefix
)");

TEST(MethodThunk64, CalleeSavedRegistersAndStackSurviveManyCalls) {
    Target target;
    target.result = 99;
    const MethodThunk thunk = BuildMethodThunk(&target, Address(&Op5), 5);
    // Repeating the calls shows the same thunk can be reused with no drift in the registers or
    // stack. Each call checks rsp by itself.
    for (int call = 0; call < 1000; ++call) {
        LONG_PTR result = 0;
        ASSERT_EQ(CallKeepingRegisters(thunk.Entry(), &result), 1) << "call " << call;
        ASSERT_EQ(result, 99);
    }
    EXPECT_EQ(target.seen.arguments, (std::vector<LONG_PTR>{1, 2, 3, 4, 5}));
}

#endif  // _WIN64

// A control that records what its window procedure sees and passes the rest on.
class RecordingControl : public SkinnedControlBase {
public:
    // A probe number different from the one SubclassTest uses.
    static constexpr UINT kProbe = WM_APP + 7;

    // Reached through the control's window-procedure thunk once the control is attached.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbe) {
            seenWindow = window;
            seenWParam = wParam;
            seenLParam = lParam;
            return answer;
        }
        return CallPreviousProcedure(window, message, wParam, lParam);
    }
    void Redraw() override {
        ++redraws;
        // Counts the call, then runs the base behaviour, which sets the redraw flag again as the
        // command test shows.
        SkinnedControlBase::Redraw();
    }

    HWND seenWindow = nullptr;
    WPARAM seenWParam = 0;
    LPARAM seenLParam = 0;
    LRESULT answer = 0;
    int redraws = 0;
};

class ControlTableTest : public ::testing::Test {
protected:
    SkinGlobalsScope globals_;
};

TEST_F(ControlTableTest, SubclassedWindowSeesExactArgumentsAndPassesTheRestOn) {
    vendaxo::test::TestWindow window;
    RecordingControl control;
    control.Initialize();
    // Masking with an all-ones ULONG_PTR keeps the value within LRESULT on 32-bit builds. On
    // 64-bit builds all bits are used.
    control.answer = static_cast<LRESULT>(0x0ABCDEF012345678LL & ~static_cast<ULONG_PTR>(0));
    // Records are numbered from 1. The index is also written to the kHwLbId property, and
    // attaching sets the redraw flag to 1.
    const int index = control.AttachToWindow(window.hwnd(), prop::kHwLbId, prop::kHwHProc);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ReadNumberProp(window.hwnd(), prop::kHwLbId), 1);
    EXPECT_EQ(control.GetRedrawFlag(), 1);

    // Near the maximum, so a wParam truncated or sign-changed on the way in would show.
    const WPARAM wParam = static_cast<WPARAM>(~static_cast<ULONG_PTR>(0) - 5);
    const LPARAM lParam = static_cast<LPARAM>(0x0102030405060708LL & ~static_cast<ULONG_PTR>(0));
    EXPECT_EQ(SendMessageA(window.hwnd(), RecordingControl::kProbe, wParam, lParam),
              control.answer);
    EXPECT_EQ(control.seenWindow, window.hwnd());
    EXPECT_EQ(control.seenWParam, wParam);
    EXPECT_EQ(control.seenLParam, lParam);

    // A message the control does not handle must still reach the window's own procedure.
    SetWindowTextA(window.hwnd(), "passed on");
    char text[32] = {};
    GetWindowTextA(window.hwnd(), text, sizeof(text));
    EXPECT_STREQ(text, "passed on");
    control.DetachFromWindow(prop::kHwHProc);
}

TEST_F(ControlTableTest, ReattachingReusesTheFreedRecordWithNewThunks) {
    vendaxo::test::TestWindow first;
    vendaxo::test::TestWindow second;
    RecordingControl one;
    RecordingControl two;
    one.answer = 1;
    two.answer = 2;
    one.AttachToWindow(first.hwnd(), prop::kWxkLbId, prop::kWxkHProc);
    one.DetachFromWindow(prop::kWxkHProc);
    // Detaching marks record 1 free and clears its window, but keeps the record in the table.
    EXPECT_EQ(controlTable.At(1)->free, 1);
    EXPECT_EQ(controlTable.At(1)->window, nullptr);
    EXPECT_EQ(SendMessageA(first.hwnd(), RecordingControl::kProbe, 0, 0), 0)
        << "the old procedure is back";

    // The second control takes over the freed record 1 with thunks of its own, so the table count
    // stays 1.
    EXPECT_EQ(two.AttachToWindow(second.hwnd(), prop::kWxkLbId, prop::kWxkHProc), 1);
    EXPECT_EQ(controlTable.Count(), 1);
    EXPECT_EQ(SendMessageA(second.hwnd(), RecordingControl::kProbe, 0, 0), 2);
    // Command calls on record 1 now reach the second control, not the first.
    EXPECT_EQ(CallControlCommand(1, kGetRedrawFlagCommand, 0, 0), 1);
    two.SetRedrawFlag(0);
    EXPECT_EQ(CallControlCommand(1, kGetRedrawFlagCommand, 0, 0), 0);
    two.DetachFromWindow(prop::kWxkHProc);
}

TEST_F(ControlTableTest, CommandsThroughTheCommandThunk) {
    vendaxo::test::TestWindow window;
    RecordingControl control;
    const int index = control.AttachToWindow(window.hwnd(), prop::kHwLbId, prop::kHwHProc);

    // The attach set the flag to 1. A value other than 1 clears it.
    EXPECT_EQ(CallControlCommand(index, kSetRedrawFlagCommand, 2, 0), 0);
    EXPECT_EQ(control.GetRedrawFlag(), 0) << "only a = 1 sets the flag";
    CallControlCommand(index, kSetRedrawFlagCommand, 1, 0);
    EXPECT_EQ(CallControlCommand(index, kGetRedrawFlagCommand, 0, 0), 1);

    control.SetRedrawFlag(0);
    // The command dispatches virtually, so the override counts the call and the base Redraw sets
    // the flag back to 1.
    CallControlCommand(index, kRedrawCommand, 0, 0);
    EXPECT_EQ(control.redraws, 1) << "the override runs";
    EXPECT_EQ(control.GetRedrawFlag(), 1);

    control.SetClipSize(200, 50);
    // Height goes in the high word and width in the low word: 50 × 65536 + 200 = 3277000.
    EXPECT_EQ(CallControlCommand(index, kGetClipSizeCommand, 0, 0), 3277000);
    control.SetClipSize(0, 0);
    CallControlCommand(index, kSetClipSizeCommand, 0, 3277000);
    EXPECT_EQ(CallControlCommand(index, kGetClipSizeCommand, 0, 0), 3277000);
    // Words are signed: -2 wide and 3 high come back as the same words.
    CallControlCommand(index, kSetClipSizeCommand, 0, 0x0003FFFE);
    EXPECT_EQ(CallControlCommand(index, kGetClipSizeCommand, 0, 0) & 0xFFFF, 0xFFFE);

    // An unknown command number, index 0 and an index past the end all give 0.
    EXPECT_EQ(CallControlCommand(index, 4, 1, 1), 0);
    EXPECT_EQ(CallControlCommand(0, kGetRedrawFlagCommand, 0, 0), 0);
    EXPECT_EQ(CallControlCommand(index + 1, kGetRedrawFlagCommand, 0, 0), 0);
    control.DetachFromWindow(prop::kHwHProc);
    EXPECT_EQ(CallControlCommand(index, kGetRedrawFlagCommand, 0, 0), 0)
        << "a free record reaches no object";
}

TEST_F(ControlTableTest, MakeThunksRefusesAnIndexOutsideTheTable) {
    RecordingControl control;
    // The table is empty, so there is no record 1 to take the thunks.
    EXPECT_FALSE(control.MakeThunks(1));
    controlTable.AppendNew();
    EXPECT_TRUE(control.MakeThunks(1));
    EXPECT_FALSE(controlTable.At(1)->windowProcThunk.Empty());
    EXPECT_FALSE(controlTable.At(1)->callbackThunk.Empty());
    // Index 0 is refused because records are numbered from 1.
    EXPECT_FALSE(control.MakeThunks(0));
}

// Takes every free unit of executable memory for the life of the object.
class ExecutableMemoryFull {
public:
    ExecutableMemoryFull() {
        // Takes the largest blocks until one fails, then single bytes until those fail too, so no
        // leftover gap remains.
        for (const std::size_t size : {kMostExecutableBytes, std::size_t{1}}) {
            for (;;) {
                ExecutableBlock block(base::Bytes(size, 0xC3));
                if (!block) {
                    break;
                }
                blocks_.push_back(std::move(block));
            }
        }
    }

private:
    // Holds every block taken. The test expects room again once the object is gone, because the
    // next attach succeeds.
    std::vector<ExecutableBlock> blocks_;
};

TEST_F(ControlTableTest, WithoutRoomForItsThunksAnAttachLeavesTheWindowAlone) {
    vendaxo::test::TestWindow window;
    const LONG_PTR original = GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
    RecordingControl control;
    control.answer = 9;
    {
        const ExecutableMemoryFull full;
        // Attaching fails with 0 and leaves the window procedure and all three properties
        // untouched. A record is still added to the table, but it is left free.
        EXPECT_EQ(control.AttachToWindow(window.hwnd(), prop::kHwLbId, prop::kHwHProc), 0);
        EXPECT_EQ(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC), original);
        for (const char* name : {prop::kHwLbId, prop::kHwFuId, prop::kHwHProc}) {
            EXPECT_EQ(ReadProp(window.hwnd(), name), 0) << name;
        }
        ASSERT_EQ(controlTable.Count(), 1);
        EXPECT_EQ(controlTable.At(1)->free, 1);
        EXPECT_EQ(control.GetWindow(), nullptr);
    }
    // Once memory is available again, the free record left by the failed attach is reused.
    EXPECT_EQ(control.AttachToWindow(window.hwnd(), prop::kHwLbId, prop::kHwHProc), 1)
        << "the free record serves the next attach";
    EXPECT_EQ(SendMessageA(window.hwnd(), RecordingControl::kProbe, 0, 0), 9);
}

TEST_F(ControlTableTest, AControlGivesItsWindowBackWhenItGoes) {
    vendaxo::test::TestWindow window;
    const LONG_PTR original = GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
    {
        // The control's destructor detaches it when the block ends.
        RecordingControl control;
        ASSERT_EQ(control.AttachToWindow(window.hwnd(), prop::kWxkLbId, prop::kWxkHProc), 1);
        EXPECT_NE(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC), original);
    }
    EXPECT_EQ(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC), original);
    EXPECT_EQ(ReadProp(window.hwnd(), prop::kWxkHProc), 0);
    EXPECT_EQ(controlTable.At(1)->free, 1);
    EXPECT_EQ(SendMessageA(window.hwnd(), RecordingControl::kProbe, 0, 0), 0);
}

TEST_F(ControlTableTest, DestroySkinGlobalsGivesWindowsTheirProcedureBackBeforeTheThunksGo) {
    vendaxo::test::TestWindow window;
    const LONG_PTR original = GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
    RecordingControl control;
    control.AttachToWindow(window.hwnd(), prop::kHwLbId, prop::kHwHProc);
    // Tearing down the globals must restore the window's procedure before the thunks go. After
    // that, the probe reaches the original procedure and is not answered with the control's
    // answer.
    DestroySkinGlobals();
    EXPECT_EQ(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC), original);
    EXPECT_EQ(SendMessageA(window.hwnd(), RecordingControl::kProbe, 0, 0), 0);
    // Recreated so that the fixture's scope has globals to destroy.
    CreateSkinGlobals();
}

TEST(ExecutableMemory, ThunksShareReadExecutePages) {
    const auto operation = reinterpret_cast<const void*>(&DefWindowProcA);
    std::vector<MethodThunk> thunks;
    for (int i = 0; i < 200; ++i) {
        // 200 thunks of four arguments each.
        thunks.push_back(BuildMethodThunk(&thunks, operation, 4));
        ASSERT_FALSE(thunks.back().Empty());
    }
    MEMORY_BASIC_INFORMATION first{};
    VirtualQuery(thunks.front().Entry(), &first, sizeof(first));
    std::set<void*> pages;
    for (const MethodThunk& thunk : thunks) {
        MEMORY_BASIC_INFORMATION info{};
        ASSERT_EQ(VirtualQuery(thunk.Entry(), &info, sizeof(info)), sizeof(info));
        EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ)) << "never writable";
        EXPECT_EQ(info.AllocationBase, first.AllocationBase) << "one region, not one each";
        pages.insert(info.BaseAddress);
    }
    // 200 thunks must fit in at most six pages, all within one allocation region.
    EXPECT_LE(pages.size(), 6u);
}

// Set by each routine from the arguments it received.
std::vector<LONG_PTR> calledWith;

LONG_PTR CALLBACK NoArguments() {
    calledWith = {};
    return 77;
}
LONG_PTR CALLBACK ThreeArguments(LONG_PTR a, LONG_PTR b, LONG_PTR c) {
    calledWith = {a, b, c};
    return a - b - c;
}
LONG_PTR CALLBACK SixArguments(LONG_PTR a, LONG_PTR b, LONG_PTR c, LONG_PTR d, LONG_PTR e,
                               LONG_PTR f) {
    calledWith = {a, b, c, d, e, f};
    return f;
}

TEST(CallRoutineWithArgs, PassesTheListInOrderAndReturnsTheResult) {
    calledWith = {-1};
    EXPECT_EQ(CallRoutineWithArgs(reinterpret_cast<RoutineAddress>(&NoArguments), {}), 77);
    EXPECT_TRUE(calledWith.empty());
    // 10 − 3 − 2 = 5, which also shows the arguments arrive in list order.
    EXPECT_EQ(CallRoutineWithArgs(reinterpret_cast<RoutineAddress>(&ThreeArguments), {10, 3, 2}),
              5);
    EXPECT_EQ(calledWith, (std::vector<LONG_PTR>{10, 3, 2}));
    const std::vector<LONG_PTR> six = {1, 2, 3, 4, 5, 600};
    // Six arguments, more than fit in the Win64 argument registers.
    EXPECT_EQ(CallRoutineWithArgs(reinterpret_cast<RoutineAddress>(&SixArguments), six), 600);
    EXPECT_EQ(calledWith, six);
    // A zero address returns 0.
    EXPECT_EQ(CallRoutineWithArgs(0, {1}), 0);
}

}  // namespace
}  // namespace vendaxo::skin::test
