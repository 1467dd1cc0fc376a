// The serial link runs on the Qt event loop: one application object for the
// whole test program.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CoreApplication : public testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "test_radio_link";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new CoreApplication);

} // namespace
