// Damaged copies of a valid WQ900 data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/model_file_fuzz.h"
#include "support/wq900_files.h"

namespace qm {
namespace {

class Wq900Fuzz : public test::ModelFileFuzz {
protected:
    Wq900Fuzz()
    {
        auto body = test::randomWq900Body(41, 0.01);
        valid = test::wq900DataFile(*body, 1028);
    }
};

TEST_F(Wq900Fuzz, CutShort) { cutShort(); }

TEST_F(Wq900Fuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
