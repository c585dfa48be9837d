// The property accessor and its in-process mirror: values read back from both places,
// removal and destruction clear both, windows of other threads, readers on other threads.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#include "base/KernelHandles.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/ImportHook.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::skin::test {
namespace {

// Reads the property straight from the window server with GetPropA, past the mirror, so each check
// can confirm that the mirror and the real property agree.
LONG_PTR RealProp(HWND window, const char* name) {
    return reinterpret_cast<LONG_PTR>(GetPropA(window, name));
}

// A hidden popup, which no window manager needs to know about.
HWND NewWindow() {
    return CreatePopup(0, 0, 10, 10, false);
}

TEST(WindowProps, AWrittenValueReadsBackFromTheMirrorAndTheRealProperty) {
    const HWND window = NewWindow();
    // Masking with an all-ones ULONG_PTR keeps the constant at pointer width. A 64-bit build
    // stores all of it, and a 32-bit build keeps only its low half, so the value fills a LONG_PTR
    // either way.
    const LONG_PTR wide = static_cast<LONG_PTR>(0x0123456789ABCDEFLL & ~static_cast<ULONG_PTR>(0));
    WriteProp(window, prop::kHwHProc, wide);
    WriteProp(window, prop::kHwLbId, 3);
    WriteHandleProp(window, prop::kYyckGlck, window);
    EXPECT_EQ(ReadProp(window, prop::kHwHProc), wide);
    EXPECT_EQ(RealProp(window, prop::kHwHProc), wide);
    EXPECT_EQ(ReadNumberProp(window, prop::kHwLbId), 3);
    EXPECT_EQ(ReadHandleProp<HWND>(window, prop::kYyckGlck), window);
    EXPECT_EQ(ReadProp(window, "HW_LBID"), 3) << "names compare as atoms do";
    EXPECT_EQ(ReadProp(window, prop::kHwFuId), 0) << "never set";
    // One call reads several names and returns them in the order asked. The never-set name reads
    // as 0, and the lower-case "hw_hproc" finds the value written under prop::kHwHProc.
    const auto together =
        ReadProps<4>(window, {prop::kHwLbId, prop::kHwFuId, "hw_hproc", prop::kYyckGlck});
    EXPECT_EQ(together[0], 3);
    EXPECT_EQ(together[1], 0) << "never set";
    EXPECT_EQ(together[2], wide);
    EXPECT_EQ(together[3], reinterpret_cast<LONG_PTR>(window));
    // A procedure's read of its own live window gives the same.
    const auto onArrival =
        ReadOwnWindowProps<4>(window, {prop::kHwLbId, prop::kHwFuId, "hw_hproc", prop::kYyckGlck});
    EXPECT_EQ(onArrival, together);

    WriteProp(window, prop::kHwLbId, 4);
    EXPECT_EQ(ReadProp(window, prop::kHwLbId), 4);
    EXPECT_EQ(RealProp(window, prop::kHwLbId), 4);

    // Removal must clear the mirror and the real property together, or a later ReadProp would
    // still see 4.
    RemoveSkinProp(window, prop::kHwLbId);
    EXPECT_EQ(ReadProp(window, prop::kHwLbId), 0);
    EXPECT_EQ(RealProp(window, prop::kHwLbId), 0);
    EXPECT_EQ(ReadProp(window, prop::kHwHProc), wide) << "the others stay";
    RemoveSkinProp(window, prop::kHwLbId);  // a second removal changes nothing
    DestroyWindow(window);
}

// Counts SetPropA calls that go through the hooked import. It is reset before each step, so it
// counts only that step's WriteProp.
std::atomic<int> windowServerPropertyWrites{0};
using SetPropRoutine = BOOL(WINAPI*)(HWND, LPCSTR, HANDLE);
// Filled from the hook before any write, so CountingSetProp can forward each call and the property
// is still stored.
SetPropRoutine realSetProp = nullptr;

BOOL WINAPI CountingSetProp(HWND window, LPCSTR name, HANDLE value) {
    ++windowServerPropertyWrites;
    return realSetProp(window, name, value);
}

// The mirror must tell a missing name from a stored 0. Otherwise the first step, which writes 0 to
// a name that reads 0, would make no SetPropA call and the real property would never be created.
TEST(WindowProps, OnlyAChangedOrMissingValueIsWrittenToTheWindowServer) {
    const vendaxo::test::ImportHook hook("user32.dll", "SetPropA",
                                         reinterpret_cast<void*>(&CountingSetProp));
    // Without the hook, realSetProp stays null and the counts mean nothing, so the test stops
    // here.
    ASSERT_TRUE(hook.installed());
    realSetProp = vendaxo::test::OriginalOf<SetPropRoutine>(hook);
    const HWND window = NewWindow();
    const struct {
        const char* step;
        LONG_PTR value;
        bool removeFirst;
        int writes;
    } steps[] = {
        {"a new name, even of value 0", 0, false, 1},
        {"the same value again", 0, false, 0},
        {"a changed value", 5, false, 1},
        {"unchanged once more", 5, false, 0},
        {"after its removal", 5, true, 1},
    };
    for (const auto& step : steps) {
        if (step.removeFirst) {
            RemoveSkinProp(window, prop::kHwLbId);
        }
        // Reset after the optional removal, so only WriteProp's own calls are counted against
        // step.writes.
        windowServerPropertyWrites = 0;
        WriteProp(window, prop::kHwLbId, step.value);
        EXPECT_EQ(windowServerPropertyWrites, step.writes) << step.step;
        EXPECT_EQ(ReadProp(window, prop::kHwLbId), step.value) << step.step;
        EXPECT_EQ(RealProp(window, prop::kHwLbId), step.value) << step.step;
    }
    // A new window with the old one's handle value starts without values.
    DestroyWindow(window);
    // This window may get the destroyed window's handle value. If the mirror still held that
    // window's 5, the write below would be skipped and GetPropA would read 0.
    const HWND next = NewWindow();
    windowServerPropertyWrites = 0;
    WriteProp(next, prop::kHwLbId, 5);
    EXPECT_EQ(windowServerPropertyWrites, 1);
    EXPECT_EQ(RealProp(next, prop::kHwLbId), 5);
    DestroyWindow(next);
}

TEST(WindowProps, NothingIsKeptForAWindowThatDoesNotExist) {
    const HWND gone = NewWindow();
    DestroyWindow(gone);
    // The count is taken after the window is gone, so any entry made by the writes below would
    // show as one more.
    const std::size_t before = MirroredWindowCount();
    // Writes to a destroyed handle and to null must leave no mirror entry, and reads from them
    // give 0 instead of a stale value.
    WriteProp(gone, prop::kHwLbId, 9);
    EXPECT_EQ(ReadProp(gone, prop::kHwLbId), 0);
    WriteProp(nullptr, prop::kHwLbId, 9);
    EXPECT_EQ(ReadProp(nullptr, prop::kHwLbId), 0);
    EXPECT_EQ(MirroredWindowCount(), before);
}

TEST(WindowProps, ValuesLastUntilTheLastMessageAndGoWithTheWindowAndItsChildren) {
    // -1 marks a message that never arrived, so it can't be mistaken for a cleared value of 0.
    LONG_PTR seenAtDestroy = -1;
    LONG_PTR seenAtLastMessage = -1;
    vendaxo::test::TestWindow parent(false, 200, 100,
                                     [&](HWND window, UINT message, WPARAM, LPARAM, LRESULT&) {
                                         if (message == WM_DESTROY) {
                                             seenAtDestroy = ReadProp(window, prop::kHwLbId);
                                         } else if (message == WM_NCDESTROY) {
                                             seenAtLastMessage = ReadProp(window, prop::kHwLbId);
                                         }
                                         return false;
                                     });
    const HWND child = CreateChild(parent.hwnd(), 0, 0, 10, 10);
    const HWND grandchild = CreateChild(child, 0, 0, 5, 5);
    // Taken after all three windows exist but before any write. Two names per window must still
    // add only one mirrored window each, hence before + 3.
    const std::size_t before = MirroredWindowCount();
    for (HWND window : {parent.hwnd(), child, grandchild}) {
        WriteProp(window, prop::kHwLbId, 7);
        WriteProp(window, prop::kHwFuId, 1);
    }
    EXPECT_EQ(MirroredWindowCount(), before + 3);

    // Destroying the parent also destroys the child and the grandchild. The procedure above
    // records what the mirror still holds at WM_DESTROY and at WM_NCDESTROY.
    DestroyWindow(parent.hwnd());
    EXPECT_EQ(seenAtDestroy, 7);
    EXPECT_EQ(seenAtLastMessage, 7) << "the skin's procedures read their links to the end";
    // parent.hwnd() still returns the stale handle here. Every read of all three gone windows,
    // through the mirror or from the server, must give 0.
    for (HWND window : {parent.hwnd(), child, grandchild}) {
        EXPECT_EQ(ReadProp(window, prop::kHwLbId), 0);
        EXPECT_EQ(ReadProp(window, prop::kHwFuId), 0);
        const auto together = ReadProps<2>(window, {prop::kHwLbId, prop::kHwFuId});
        EXPECT_EQ(together[0], 0);
        EXPECT_EQ(together[1], 0);
        EXPECT_EQ(RealProp(window, prop::kHwLbId), 0);
    }
    // The next window of this thread clears out every window that is gone.
    DestroyWindow(NewWindow());
    EXPECT_EQ(MirroredWindowCount(), before);
}

// A UI thread of its own: it owns one window, takes its messages while it waits, and does
// what it is told, one step at a time.
class WindowThread {
public:
    // thread_ starts Run, and the constructor blocks on done_ until Run has made its window, so
    // window() is valid once construction ends.
    WindowThread() : thread_([this] { Run(); }) { Wait(); }
    // kQuit is told without waiting, because Run returns on it without signalling done_. join then
    // waits for that return.
    ~WindowThread() {
        Tell(Step::kQuit);
        thread_.join();
    }

    HWND window() const { return window_; }
    // Destroys its window, then makes and destroys another (which clears out the first).
    void DestroyWindowAndMakeAnother() { Tell(Step::kDestroy); }

private:
    enum class Step { kNone, kDestroy, kQuit };

    // threadId_ is set before the first Done, so any later Tell can post to this thread. The
    // window is made here, so this thread owns it.
    void Run() {
        threadId_ = GetCurrentThreadId();
        window_ = NewWindow();
        Done();
        for (;;) {
            const Step step = Next();
            if (step == Step::kQuit) {
                return;
            }
            // Every step except kQuit lands here. The stale handle stays in window_, so the test
            // can check that it now reads 0.
            DestroyWindow(window_);
            DestroyWindow(NewWindow());
            Done();
        }
    }
    // step_ is stored before the event is set, so Next reads the new step once it wakes. Every
    // step but kQuit then waits for Run's Done.
    void Tell(Step step) {
        step_ = step;
        PostThreadMessageA(threadId_, WM_NULL, 0, 0);  // something to take
        SetEvent(told_.get());
        if (step != Step::kQuit) {
            Wait();
        }
    }
    // Takes its messages until told, and once more after: a hook set on this thread from
    // another one takes effect when the thread next takes a message.
    Step Next() {
        const HANDLE told = told_.get();
        for (bool wasTold = false;;) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
            if (wasTold) {
                return step_;
            }
            // WAIT_OBJECT_0 means told_ was set. Any other result means only input arrived, and
            // the loop goes back to drain it.
            wasTold =
                MsgWaitForMultipleObjects(1, &told, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0;
        }
    }
    void Done() { SetEvent(done_.get()); }
    void Wait() { WaitForSingleObject(done_.get(), INFINITE); }

    // Both events reset themselves: each SetEvent releases exactly one wait, so done_ serves every
    // step in turn without a manual reset.
    base::UniqueKernelHandle told_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    base::UniqueKernelHandle done_{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    // Written on the test thread and read on the window's thread, hence atomic.
    std::atomic<Step> step_{Step::kNone};
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    // Declared last so it is built after both events and the other fields: Run may touch them as
    // soon as the thread starts.
    std::thread thread_;
};

// The test thread writes to a window that another thread owns. The mirror count only returns to
// before after that owning thread destroys the window and makes a new one.
TEST(WindowProps, AWindowOfAnotherThreadIsWatchedOnItsOwnThread) {
    WindowThread other;
    const std::size_t before = MirroredWindowCount();
    WriteProp(other.window(), prop::kWxkCj, 42);
    EXPECT_EQ(ReadProp(other.window(), prop::kWxkCj), 42);
    EXPECT_EQ(RealProp(other.window(), prop::kWxkCj), 42);
    other.DestroyWindowAndMakeAnother();
    EXPECT_EQ(ReadProp(other.window(), prop::kWxkCj), 0);
    EXPECT_EQ(MirroredWindowCount(), before);
}

// Each value written is between 1 and kWrites, so a read outside that range counts as wrong. A 0,
// for example, would mean the reader caught the list while the writer was changing it.
TEST(WindowProps, ReadersOnOtherThreadsSeeOnlyValuesThatWereWritten) {
    const HWND window = NewWindow();
    constexpr int kWrites = 2000;
    WriteProp(window, prop::kHwLbId, 1);
    std::atomic<bool> writing{true};
    std::atomic<int> wrongReads{0};
    std::thread reader([&] {
        while (writing) {
            const LONG_PTR value = ReadProp(window, prop::kHwLbId);
            wrongReads += value < 1 || value > kWrites ? 1 : 0;
        }
    });
    for (int value = 1; value <= kWrites; ++value) {
        WriteProp(window, prop::kHwLbId, value);
        WriteProp(window, prop::kHwFuId, value);  // grows and shrinks the window's list
        // Removing the second name right after adding it makes the window's list grow and shrink
        // once per value while the reader keeps reading kHwLbId.
        RemoveSkinProp(window, prop::kHwFuId);
    }
    writing = false;
    reader.join();
    EXPECT_EQ(wrongReads, 0);
    EXPECT_EQ(ReadProp(window, prop::kHwLbId), kWrites);
    DestroyWindow(window);
}

}  // namespace
}  // namespace vendaxo::skin::test
