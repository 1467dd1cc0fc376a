// Damaged copies of a valid K393RX data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/k393rx_files.h"
#include "support/model_file_fuzz.h"

namespace qm {
namespace {

class K393RxFuzz : public test::ModelFileFuzz {
protected:
    K393RxFuzz()
    {
        auto body = test::randomK393Body(41, 0.01);
        valid = test::k393DataFile(*body, 1053);
    }
};

TEST_F(K393RxFuzz, CutShort) { cutShort(); }

TEST_F(K393RxFuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
