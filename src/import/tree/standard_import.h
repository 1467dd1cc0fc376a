#pragma once
// Data_From_Standard: the Standard tree of a related model's file into a
// data set, the one road by which such files enter the code plug. The
// import writes the data set it is given (a copy of the working set, which
// the loader takes over only when the whole load succeeded); every field
// the tree does not name keeps its value there.
//
// Top-level nodes are taken in chain order by a table of their names. A
// list node first takes its list out of use where the table says so, then
// each record node of its name and within its list's range sets the record
// it numbers. A node whose value cannot be taken ends its top-level node:
// the record it came in is left as it was before that record's node, what
// came before it stays, the error is recorded and the walk goes on with the
// next top-level node.
//
// The band: the code is the first of the program's bands whose text the
// tree's Band text holds, and every channel is fitted to every range of
// that text. A Band text that names none of them keeps the band in force
// and fits the channels to its own ranges, or to the band's when it has
// none. The closing repair (dataFileUpdate) runs last.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"
#include "import/tree/standard_tree.h"

#include <string>
#include <vector>

namespace qm {

// A top-level node a load left out from a node on: the import gave up on
// it, or the tree's build stopped in it, at that node and value. A node the
// build did not reach has neither, nor a reason.
struct ImportError {
    std::u16string node;
    std::u16string field;
    std::u16string value;
    std::string reason;
};

struct ImportResult {
    std::vector<ImportError> errors;
    std::int16_t bandCode = 0;        // the band the data set has now
    std::u16string selectedBandText;  // the Band text that named it; empty when none did

    bool ok() const { return errors.empty(); }
};

// band: the band in force; defaultChannel: what VFO A and B take when they
// lie outside the band.
ImportResult dataFromStandard(const StandardTree& tree, DataSet& data, const BandState& band,
                              const ChannelData& defaultChannel);

// The errors as one message for the user: a line per top-level node, its
// name, the node and value at which and why, as far as they are known.
std::u16string importErrorText(const std::vector<ImportError>& errors);

} // namespace qm
