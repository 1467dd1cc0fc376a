// The reader table of the related models' files, in the order the data-file
// open tries them.

#include "files/other_data_files.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k393rx/k393rx_family.h"
#include "import/k414rx/k414rx_family.h"
#include "import/k414rxmk/k414rxmk_family.h"
#include "import/pl_wq7/pl_wq7_family.h"
#include "import/plwq7s/plwq7s_family.h"
#include "import/wq900/wq900_family.h"

namespace qm {

std::span<const OtherModelReader> otherModelReaders()
{
    static const OtherModelReader readers[] = {
        k212rx::reader(),   pl_wq7::reader(), plwq7s::reader(), wq900::reader(),
        k414rxmk::reader(), k393rx::reader(), k414rx::reader(),
    };
    return readers;
}

} // namespace qm
