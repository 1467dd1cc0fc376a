/*
 * Sets the end-of-run seam to relinkImportedLists and leaves the first seam empty.
 */
#include "csv/relink/import_seams.h"

#include "csv/relink/relink.h"

namespace qm::csv {

ImportSeams importSeams() { return ImportSeams{{}, relinkImportedLists}; }

} // namespace qm::csv
