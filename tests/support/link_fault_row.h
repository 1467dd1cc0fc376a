#pragma once
// One row of a table of faults of a radio transfer run against the
// simulated radio: how the program and the radio are set up, what happens
// mid-transfer, what the user answers and which messages follow.

#include "common/user_interface.h"
#include "program/transfer_mode.h"
#include "support/simulated_radio.h"

#include <functional>
#include <ostream>
#include <vector>

namespace qm::test {

template <class Program>
struct LinkFaultRow {
    const char* name;
    TransferMode mode;
    std::function<void(Program&, SimulatedRadio&)> arrange;
    // Runs once the progress has passed 10 %: the fault comes mid-transfer.
    std::function<void(SimulatedRadio&)> midway;
    std::vector<Answer> answers;  // after the confirmation question
    std::vector<int> messages;    // after it
    bool radioGone = false;       // the radio hung up: the next transfer talks to another
};

template <class Program>
void PrintTo(const LinkFaultRow<Program>& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace qm::test
