// Damaged copies of a valid PLWQ7S data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/model_file_fuzz.h"
#include "support/plwq7s_files.h"

namespace qm {
namespace {

class Plwq7sFuzz : public test::ModelFileFuzz {
protected:
    Plwq7sFuzz()
    {
        auto body = test::randomPlwq7sBody(43, 0.01);
        valid = test::plwq7sDataFile(*body, 1274);
    }
};

TEST_F(Plwq7sFuzz, CutShort) { cutShort(); }

TEST_F(Plwq7sFuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
