/*
 * Opens a pseudo-terminal pair, keeps both ends open for the object's life and stores the terminal
 * end's device name as a UTF-16 path.
 */
#include "support/pseudo_terminal.h"

#include <pty.h>
#include <unistd.h>

#include <stdexcept>

namespace qm::test {

PseudoTerminal::PseudoTerminal()
{
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot create a pseudo-terminal");
    // Each byte of the name widens to one char16_t.
    for (const char* c = name; *c; ++c)
        path_.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
}

PseudoTerminal::~PseudoTerminal()
{
    ::close(slave_);
    ::close(master_);
}

} // namespace qm::test
