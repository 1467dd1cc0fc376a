/*
 * legacyFileLoader gives no loader here; it returns nullptr.
 */
#include "files/other_data_files.h"

namespace qm {

DataFileLoader legacyFileLoader() { return nullptr; }

} // namespace qm
