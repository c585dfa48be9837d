/*
 * Ties GDI+ startup and shutdown to the life of one object, and gives each suite built on
 * GdiplusTest one such session from its first test to its last.
 */
#include "tests/support/GdiplusSession.h"

#include <gdiplus.h>

namespace vendaxo::test {

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) {
        // A zero token marks a failed start, so started() returns false and the destructor skips
        // shutdown.
        token_ = 0;
    }
}

GdiplusSession::~GdiplusSession() {
    if (token_ != 0) {
        Gdiplus::GdiplusShutdown(token_);
    }
}

GdiplusSession* GdiplusTest::session_ = nullptr;

void GdiplusTest::SetUpTestSuite() {
    session_ = new GdiplusSession;
    ASSERT_TRUE(session_->started()) << "GDI+ did not start";
}

void GdiplusTest::TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
}

}  // namespace vendaxo::test
