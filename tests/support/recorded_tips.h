#pragma once
// Help tips as a window asks for them, kept for a test to look at.

#include "common/help_tip_requests.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

class RecordedTips final : public HelpTipRequests {
public:
    void showFormTip(std::u16string_view formName) override { forms.emplace_back(formName); }
    void showKeyTip(std::u16string_view) override {}
    void showTabTip(int tab) override { tabs.push_back(tab); }
    void showControlTip(std::span<const std::u16string> tags) override { controls.assign(tags.begin(), tags.end()); }

    std::vector<std::u16string> forms;
    std::vector<int> tabs;
    std::vector<std::u16string> controls;
};

} // namespace qm::test
