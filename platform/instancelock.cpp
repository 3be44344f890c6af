#include "instancelock.h"

#include "paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

InstanceLock::InstanceLock(const std::string& name, const std::string& dir) {
    std::string safe;
    for (char c : name) safe += (c == '/' || c == '\0') ? '_' : c;
    path_ = joinPath(dir.empty() ? runtimeDir() : dir, safe + ".lock");
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Without a lock file no other instance can be told apart: run.
    if (fd_ < 0) {
        owns_ = true;
        return;
    }
    owns_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        if (owns_) ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace platform
