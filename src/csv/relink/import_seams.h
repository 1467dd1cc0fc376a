#pragma once
// The seams of an import run as the import window runs it: the re-link of
// every reference at the end of a run that nothing stopped.

#include "csv/import_run.h"

namespace qm::csv {

ImportSeams importSeams();

} // namespace qm::csv
