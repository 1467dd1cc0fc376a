// Damaged copies of a valid PL-WQ7 data file (support/model_file_fuzz.h).

#include "support/code_plugs.h"
#include "support/model_file_fuzz.h"
#include "support/pl_wq7_files.h"

namespace qm {
namespace {

class PlWq7Fuzz : public test::ModelFileFuzz {
protected:
    PlWq7Fuzz()
    {
        auto body = test::randomPlWq7Body(41, 0.01);
        for (int i = 0; i < 12; ++i)
            body->RxContacts[static_cast<std::size_t>(i * 7)] = test::numberedContact(i * 7);
        valid = test::plWq7DataFile(*body, 1243);
    }
};

TEST_F(PlWq7Fuzz, CutShort) { cutShort(); }

TEST_F(PlWq7Fuzz, BitsFlipped) { flipBits(); }

} // namespace
} // namespace qm
