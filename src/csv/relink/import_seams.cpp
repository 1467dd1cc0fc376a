#include "csv/relink/import_seams.h"

#include "csv/relink/import_conflicts.h"
#include "csv/relink/relink.h"

namespace qm::csv {

ImportSeams importSeams() { return ImportSeams{checkImportLine, relinkImportedLists}; }

} // namespace qm::csv
