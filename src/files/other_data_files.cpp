#include "files/other_data_files.h"

#include "files/legacy_file.h"

namespace qm {

DataFileLoader legacyFileLoader() { return loadLegacyFileData; }

} // namespace qm
