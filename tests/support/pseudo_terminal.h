#pragma once
// A pseudo-terminal held open for a test: a serial device that is there
// although no port list names it.

#include <string>

namespace qm::test {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device path of its terminal end, such as /dev/pts/3.
    const std::u16string& path() const { return path_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::u16string path_;
};

} // namespace qm::test
