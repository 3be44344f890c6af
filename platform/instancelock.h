#pragma once
// A named single-instance lock: an advisory lock on a file in the user's runtime folder.

#include <string>

namespace platform {

class InstanceLock {
public:
    // Tries to take the lock of this name; owns() tells whether it was taken.
    explicit InstanceLock(const std::string& name, const std::string& dir = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process holds the lock (no other instance runs).
    bool owns() const { return owns_; }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    bool owns_ = false;
    std::string path_;
};

} // namespace platform
