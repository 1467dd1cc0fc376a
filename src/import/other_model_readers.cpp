// The reader table of the related models' files, in the order the data-file
// open tries them.

#include "files/other_data_files.h"
#include "import/k212rx/k212rx_family.h"

namespace qm {

std::span<const OtherModelReader> otherModelReaders()
{
    static const OtherModelReader readers[] = {
        k212rx::reader(), {"PL-WQ7"}, {"PLWQ7S"}, {"WQ900"}, {"K414RXMK"}, {"K393RX"}, {"K414RX"},
    };
    return readers;
}

} // namespace qm
