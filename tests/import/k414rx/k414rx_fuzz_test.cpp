// Damaged copies of a valid K414RX data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/k414rx_files.h"
#include "support/model_file_fuzz.h"

namespace qm {
namespace {

class K414RxFuzz : public test::ModelFileFuzz {
protected:
    K414RxFuzz()
    {
        auto body = test::randomK414Body(41, 0.01);
        valid = test::k414DataFile(*body, 1298);
    }
};

TEST_F(K414RxFuzz, CutShort) { cutShort(); }

TEST_F(K414RxFuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
