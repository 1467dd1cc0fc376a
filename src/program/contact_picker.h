#pragma once
// The digital contact picker as the editors ask for it: they pass the
// contact shown (its name, radio ID and call-type text) so the picker can
// mark it, and whether to offer a no-contact entry first; they get the
// contact chosen (the no-contact entry as radio ID -1 and no call-type
// text), or none when the user closed the picker without a choice.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qm {

struct ContactChoice {
    std::u16string name;
    std::int32_t id = -1;
    std::u16string callTypeText;

    bool operator==(const ContactChoice&) const = default;
};

struct ContactPickRequest {
    ContactChoice current;
    bool offerNone = false;
};

using ContactPicker = std::function<std::optional<ContactChoice>(const ContactPickRequest& request)>;

} // namespace qm
