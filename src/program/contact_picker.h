#pragma once
// The digital contact picker as the editors ask for it: they pass the
// contact shown (its name, radio ID and call-type text) so the picker can
// mark it, and get the contact chosen, or none when the user chose none.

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

using ContactPicker = std::function<std::optional<ContactChoice>(const ContactChoice& current)>;

} // namespace qm
