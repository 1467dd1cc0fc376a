#pragma once
// A control's tag: the dynamic property "tag" that windows give their
// controls. It names the control's language text (a text number) and its
// node in the help tips.

namespace qm {

inline constexpr const char* ControlTagProperty = "tag";

} // namespace qm
