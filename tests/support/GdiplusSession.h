#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace vendaxo::test {

// Starts GDI+ for as long as the object lives.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool started() const { return token_ != 0; }

private:
    ULONG_PTR token_ = 0;
};

// Fixture for tests that draw with GDI+: one session per test suite.
class GdiplusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static GdiplusSession* session_;
};

}  // namespace vendaxo::test
