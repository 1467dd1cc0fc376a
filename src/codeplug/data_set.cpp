#include "codeplug/data_set.h"

#include <memory>

namespace qm {

std::unique_ptr<DataSet> makeDataSet() { return std::make_unique<DataSet>(); }

} // namespace qm
