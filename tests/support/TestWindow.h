#pragma once

#include <windows.h>

#include <functional>

namespace vendaxo::test {

// A plain top-level window for tests, destroyed with the object. Messages go to
// `handler` first; when it returns false, DefWindowProc answers.
class TestWindow {
public:
    using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

    explicit TestWindow(bool visible = false, int width = 400, int height = 300,
                        Handler handler = nullptr);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND hwnd_ = nullptr;
    Handler handler_;
};

}  // namespace vendaxo::test
