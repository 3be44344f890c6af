#pragma once

#include <string>

namespace serialjni::testing {

// A pseudo-terminal pair whose slave is reachable as COM<port> through a link in a private
// link folder ($KIVO_COM_DIR is pointed at it for the life of the object).
class PtyPort {
public:
    explicit PtyPort(int port);
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    int master() const { return master_; }
    int slave() const { return slave_; }
    const std::string& folder() const { return folder_; }
    void closeMaster();

    // Everything the master side can read within timeoutMs of silence.
    std::string drain(std::size_t expected, int timeoutMs = 2000);
    void sendFromPeer(const std::string& data);

private:
    int master_ = -1;
    int slave_ = -1;
    std::string folder_;
    std::string link_;
};

// Open descriptors of this process.
int openDescriptorCount();

}  // namespace serialjni::testing
