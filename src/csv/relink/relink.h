#pragma once
// The end of an import run that nothing stopped: the import copies of the
// imported kinds replace those lists of the working data set, and every
// reference of the code plug, imported or not, names again the record of
// the same name.
//
// In four passes over the 23 kinds, each pass over all kinds before the
// next: the references of the kinds not imported are captured by name from
// the working data set; the imported copies are committed (the settings'
// references into a replaced list saved by name just before); imported
// receive group lists and received contacts are completed; then every
// kind's references are resolved in the new lists. Repeated zone and scan
// list members are removed last, and every value is brought into the range
// the data file writer and the radio encoders accept, as after a load.
// All of it runs on a copy of the working data set, which then replaces it
// in one step. A run with no kind imported changes nothing.

namespace qm::csv {

class ImportRun;

void relinkImportedLists(ImportRun& run);

} // namespace qm::csv
