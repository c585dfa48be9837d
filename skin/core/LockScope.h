#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Holds an SRW lock, shared or exclusive, for one scope.
template <void(WINAPI* Acquire)(PSRWLOCK), void(WINAPI* Release)(PSRWLOCK)>
class LockScope {
public:
    explicit LockScope(SRWLOCK& lock) : lock_(lock) { Acquire(&lock_); }
    ~LockScope() { Release(&lock_); }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    SRWLOCK& lock_;
};

using SharedLock = LockScope<&AcquireSRWLockShared, &ReleaseSRWLockShared>;
using ExclusiveLock = LockScope<&AcquireSRWLockExclusive, &ReleaseSRWLockExclusive>;

}  // namespace vendaxo::skin
