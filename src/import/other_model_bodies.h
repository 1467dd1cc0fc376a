#pragma once
// The related models' body fields, one per family: each as the last load of
// its model that succeeded left it, kept for the next load of that model.
// Empty before the first load.

#include "import/k212rx/k212rx_body.h"
#include "import/k393rx/k393rx_body.h"
#include "import/k414rx/k414rx_body.h"
#include "import/k414rxmk/k414rxmk_body.h"
#include "import/pl_wq7/pl_wq7_body.h"
#include "import/plwq7s/plwq7s_body.h"
#include "import/wq900/wq900_body.h"

#include <memory>

namespace qm {

struct OtherModelBodies {
    std::shared_ptr<const k212rx::Body> k212rx;
    std::shared_ptr<const pl_wq7::Body> plWq7;
    std::shared_ptr<const plwq7s::Body> plwq7s;
    std::shared_ptr<const wq900::Body> wq900;
    std::shared_ptr<const k414rxmk::Body> k414rxmk;
    std::shared_ptr<const k393rx::Body> k393rx;
    std::shared_ptr<const k414rx::Body> k414rx;

    // The same bodies, held by the same objects.
    bool operator==(const OtherModelBodies&) const = default;
};

} // namespace qm
