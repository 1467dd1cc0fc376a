// Damaged copies of a valid K414RXMK data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/k414rxmk_files.h"
#include "support/model_file_fuzz.h"

namespace qm {
namespace {

class K414RxmkFuzz : public test::ModelFileFuzz {
protected:
    K414RxmkFuzz()
    {
        auto body = test::randomK414mkBody(43, 0.01);
        valid = test::k414mkDataFile(*body, 1299);
    }
};

TEST_F(K414RxmkFuzz, CutShort) { cutShort(); }

TEST_F(K414RxmkFuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
