#pragma once
// Help tips that a benchmark's windows ask for and nobody shows.

#include "common/help_tip_requests.h"

#include <span>
#include <string>
#include <string_view>

namespace qm::bench {

class NoTips final : public HelpTipRequests {
public:
    void showFormTip(std::u16string_view) override {}
    void showKeyTip(std::u16string_view) override {}
    void showTabTip(int) override {}
    void showControlTip(std::span<const std::u16string>) override {}
};

} // namespace qm::bench
