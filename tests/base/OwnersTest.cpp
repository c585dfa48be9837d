// Winsock must come before windows.h.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/GdiObjects.h"
#include "base/KernelHandles.h"
#include "base/Socket.h"
#include "base/UserObjects.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/TestWindow.h"

namespace {

using namespace vendaxo::base;
using vendaxo::test::LiveGdiObjectCount;

// A CBT hook that passes every event on to the next hook, so installing it changes nothing for the
// thread.
LRESULT CALLBACK PassOnHook(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// This callback does nothing; the test only installs the event hook and removes it.
void CALLBACK IgnoreEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

// The count must move by exactly one for one brush, or the comparisons in the tests below would
// prove nothing.
TEST(LiveGdiObjectCount, SeesALeakedBrushAndItsRelease) {
    const int before = LiveGdiObjectCount();
    const HBRUSH leaked = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(LiveGdiObjectCount(), before + 1);
    DeleteObject(leaked);
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

// A case with a null createAndRelease skips the release check, as the BitmapDc case does.
struct GdiOwnerCase {
    std::string name;
    // Creates one object inside an owner and returns what the owner's get() gave.
    std::function<void()> createAndDrop;
    std::function<HGDIOBJ()> createAndRelease;
};

std::vector<GdiOwnerCase> GdiOwnerCases() {
    return {
        {"bitmap", [] { UniqueBitmap owner(CreateBitmap(4, 4, 1, 32, nullptr)); },
         [] {
             return static_cast<HGDIOBJ>(
                 UniqueBitmap(CreateBitmap(4, 4, 1, 32, nullptr)).release());
         }},
        {"brush", [] { UniqueBrush owner(CreateSolidBrush(0)); },
         [] { return static_cast<HGDIOBJ>(UniqueBrush(CreateSolidBrush(0)).release()); }},
        {"pen", [] { UniquePen owner(CreatePen(PS_SOLID, 1, 0)); },
         [] { return static_cast<HGDIOBJ>(UniquePen(CreatePen(PS_SOLID, 1, 0)).release()); }},
        {"region", [] { UniqueRegion owner(CreateRectRgn(0, 0, 5, 5)); },
         [] { return static_cast<HGDIOBJ>(UniqueRegion(CreateRectRgn(0, 0, 5, 5)).release()); }},
        {"font",
         [] { UniqueFont owner(CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial")); },
         [] {
             return static_cast<HGDIOBJ>(
                 UniqueFont(CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"))
                     .release());
         }},
        {"memory dc", [] { UniqueDc owner(CreateCompatibleDC(nullptr)); },
         [] { return static_cast<HGDIOBJ>(UniqueDc(CreateCompatibleDC(nullptr)).release()); }},
        {"bitmap dc", [] { BitmapDc owner = BitmapDc::CreateDib(nullptr, 8, 8); }, nullptr},
    };
}

// Creating and dropping 100 objects of each kind must leave the count unchanged. A released object
// must stay alive until the matching delete call frees it.
TEST(GdiOwners, FreeWhatTheyHoldAndHandItOverOnRelease) {
    // The first DC of a process makes objects of its own; make them before counting.
    BitmapDc warmUp = BitmapDc::CreateDib(nullptr, 1, 1);
    for (const GdiOwnerCase& owner : GdiOwnerCases()) {
        SCOPED_TRACE(owner.name);
        const int before = LiveGdiObjectCount();
        for (int i = 0; i < 100; ++i) {
            owner.createAndDrop();
        }
        EXPECT_EQ(LiveGdiObjectCount(), before);
        if (!owner.createAndRelease) {
            continue;
        }
        const HGDIOBJ released = owner.createAndRelease();
        ASSERT_NE(released, nullptr);
        EXPECT_GT(LiveGdiObjectCount(), before);
        // A released DC is freed with DeleteDC; every other kind is freed with DeleteObject.
        if (GetObjectType(released) == OBJ_MEMDC) {
            DeleteDC(static_cast<HDC>(released));
        } else {
            DeleteObject(released);
        }
        EXPECT_EQ(LiveGdiObjectCount(), before);
    }
}

// The counts show that a BitmapDc holds two objects. After the moves only the second brush lives
// (before + 1). Two DIB surfaces were made, but the first was freed on assignment, so one brush
// and one surface give before + 3. Assigning an empty BitmapDc frees both of its objects, which
// leaves before + 1.
TEST(GdiOwners, MovesTransferOwnershipAndAssignmentFreesTheOldObject) {
    BitmapDc warmUp = BitmapDc::CreateDib(nullptr, 1, 1);
    const int before = LiveGdiObjectCount();
    {
        UniqueBrush first(CreateSolidBrush(1));
        UniqueBrush second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        second = UniqueBrush(CreateSolidBrush(2));
        EXPECT_EQ(LiveGdiObjectCount(), before + 1);
        BitmapDc surface = BitmapDc::CreateDib(nullptr, 4, 4);
        surface = BitmapDc::CreateDib(nullptr, 6, 6);
        EXPECT_EQ(LiveGdiObjectCount(), before + 3);
        surface = BitmapDc();
        EXPECT_EQ(LiveGdiObjectCount(), before + 1);
    }
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

// The guard selects the brush into the DC and selects the previous brush back when its scope ends.
TEST(SelectionGuard, PutsThePreviousObjectBack) {
    BitmapDc surface = BitmapDc::CreateDib(nullptr, 4, 4);
    const HGDIOBJ original = GetCurrentObject(surface.dc(), OBJ_BRUSH);
    UniqueBrush brush(CreateSolidBrush(RGB(9, 9, 9)));
    {
        SelectionGuard guard(surface.dc(), brush.get());
        EXPECT_TRUE(guard);
        EXPECT_EQ(GetCurrentObject(surface.dc(), OBJ_BRUSH), brush.get());
    }
    EXPECT_EQ(GetCurrentObject(surface.dc(), OBJ_BRUSH), original);
    // Deselected, the brush can be freed.
    EXPECT_NE(DeleteObject(brush.release()), FALSE);
}

// A 3 by 2 surface at 32 bits has no row padding, so pixel (2, 0) is the third DWORD only if row 0
// comes first in memory. RGB(10, 20, 30) reads back as 0x0A141E: red in the high byte of the low
// 24 bits. The mask drops the top byte.
TEST(BitmapDc, HoldsA32BitTopDownSurface) {
    void* bits = nullptr;
    BitmapDc surface = BitmapDc::CreateDib(nullptr, 3, 2, &bits);
    ASSERT_TRUE(surface);
    ASSERT_NE(bits, nullptr);
    SetPixel(surface.dc(), 2, 0, RGB(10, 20, 30));
    GdiFlush();
    EXPECT_EQ(static_cast<const DWORD*>(bits)[2] & 0xFFFFFF, 0x0A141Eu);
    EXPECT_EQ(GetCurrentObject(surface.dc(), OBJ_BITMAP), surface.bitmap());
    // A zero-sized surface gives an empty BitmapDc.
    EXPECT_FALSE(BitmapDc::CreateDib(nullptr, 0, 0));
}

TEST(WindowDc, GivesTheDcBackToItsWindow) {
    vendaxo::test::TestWindow window;
    // The system keeps a cache of window DCs that the first requests fill.
    for (int i = 0; i < 3; ++i) {
        WindowDc client = WindowDc::OfClient(window.hwnd());
        WindowDc whole = WindowDc::OfWholeWindow(window.hwnd());
    }
    const int before = LiveGdiObjectCount();
    for (int i = 0; i < 1000; ++i) {
        WindowDc client = WindowDc::OfClient(window.hwnd());
        ASSERT_TRUE(client);
        EXPECT_EQ(client.window(), window.hwnd());
        // WindowFromDC confirms that the DC belongs to the window it was asked for.
        EXPECT_EQ(WindowFromDC(client.get()), window.hwnd());
        WindowDc whole = WindowDc::OfWholeWindow(window.hwnd());
        ASSERT_TRUE(whole);
    }
    // After 1000 rounds the count must not have grown, so every DC went back to its window.
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

TEST(UserOwners, TimerHookAndWindowAreFreed) {
    vendaxo::test::TestWindow window;
    {
        UniqueTimer timer = UniqueTimer::Start(window.hwnd(), 7, 1000);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer.get().id, 7u);
    }
    // KillTimer fails because the owner's scope already killed timer 7.
    EXPECT_FALSE(KillTimer(window.hwnd(), 7));

    HHOOK released = nullptr;
    {
        UniqueHook hook(SetWindowsHookExA(WH_CBT, &PassOnHook, nullptr, GetCurrentThreadId()));
        ASSERT_TRUE(hook);
        released = hook.get();
    }
    // The same holds for both hooks: removing one a second time fails.
    EXPECT_FALSE(UnhookWindowsHookEx(released));

    HWINEVENTHOOK releasedEventHook = nullptr;
    {
        UniqueWinEventHook hook(SetWinEventHook(EVENT_SYSTEM_MENUPOPUPSTART,
                                                EVENT_SYSTEM_MENUPOPUPSTART, nullptr, &IgnoreEvent,
                                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT));
        ASSERT_TRUE(hook);
        releasedEventHook = hook.get();
    }
    EXPECT_FALSE(UnhookWinEvent(releasedEventHook));

    HWND child = nullptr;
    {
        UniqueWindow owner(CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, window.hwnd(),
                                           nullptr, nullptr, nullptr));
        child = owner.get();
        EXPECT_TRUE(IsWindow(child));
    }
    // Destroying the owner destroyed the child window.
    EXPECT_FALSE(IsWindow(child));
}

TEST(KernelOwners, CloseHandlesAndFreeGlobalMemory) {
    HANDLE released = nullptr;
    {
        UniqueKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(event);
        released = event.get();
    }
    DWORD flags = 0;
    // GetHandleInformation fails on the handle that the owner closed.
    EXPECT_FALSE(GetHandleInformation(released, &flags));

    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, 16));
    ASSERT_TRUE(memory);
    {
        GlobalLockScope lock(memory.get());
        ASSERT_NE(lock.bytes(), nullptr);
        // The lock scope raises the lock count to 1, and its end lowers it back to 0.
        EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 1u);
    }
    EXPECT_EQ(GlobalFlags(memory.get()) & GMEM_LOCKCOUNT, 0u);
}

TEST(SocketOwner, ClosesItsSocket) {
    WSADATA winsock{};
    // Winsock has to be started before socket can be called, and WSACleanup at the end balances
    // it.
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    UniqueSocket::Handle released = UniqueSocket::Handle();
    {
        const UniqueSocket owner(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
        ASSERT_TRUE(owner);
        released = owner.get();
    }
    // Closing the socket again fails with WSAENOTSOCK, which shows that the owner closed it.
    EXPECT_EQ(closesocket(released), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
    EXPECT_FALSE(UniqueSocket(INVALID_SOCKET));
    WSACleanup();
}

}  // namespace
