#pragma once
// Failures of the file layer's system calls on demand, for tests: a hook sees
// each call with the path it concerns and may make it fail. Without a hook the
// calls run as they are.

#include <functional>
#include <string>

#pragma GCC visibility push(default)

namespace platform::iofault {

enum class Call { Open, Write, Fsync, Close, Rename, Flock, Unlink, Access };

// The error number with which the call fails, 0 to let it run. A close that
// fails still releases its descriptor, as the system's does.
using Hook = std::function<int(Call call, const std::string& path)>;

// Installs the hook of this library copy; an empty one removes it.
void setHook(Hook hook);

// Makes the n-th call (from 1) of one kind on a path that begins with under
// fail with err while it lives.
class FailNth {
public:
    FailNth(Call call, int n, int err, std::string under = {}) {
        setHook([this, call, n, err, under = std::move(under)](Call c, const std::string& path) {
            if (c != call || path.compare(0, under.size(), under) != 0 || ++seen_ != n) return 0;
            hit_ = true;
            return err;
        });
    }
    ~FailNth() { setHook({}); }
    FailNth(const FailNth&) = delete;
    FailNth& operator=(const FailNth&) = delete;
    // Whether the failing call came.
    bool hit() const { return hit_; }

private:
    int seen_ = 0;
    bool hit_ = false;
};

} // namespace platform::iofault

#pragma GCC visibility pop
