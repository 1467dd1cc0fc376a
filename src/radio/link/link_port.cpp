/*
 * Opens the radio link and builds the message shown for a failed open. When a log is given, it
 * notes the object choice and each open step.
 */
#include "radio/link/link_port.h"

#include "platform/number_text.h"

namespace qm {

PortProblem openComm(LinkPort& port, std::u16string_view portPath, TransferMode mode, const TransferObjSel& sel,
                     CommLog* log)
{
    // Only modes 1 to 8 open the port; any other value returns NoTransfer without touching the
    // port or the log.
    const auto kind = static_cast<std::int32_t>(mode);
    if (kind < 1 || kind > 8)
        return PortProblem::NoTransfer;
    const auto note = [log](std::u16string_view text) {
        if (log)
            log->addLog(text);
    };
    if (log) {
        // The log is cleared first, so its lines begin with this open's object choice.
        log->clear();
        note(u"数字联系人：" + decimalText(sel[ObjContactList]));
        note(u"其他数据：" + decimalText(sel[ObjOtherData]));
        note(u"打开串口");
    }
    const PortProblem problem = port.open(portPath);
    note(u"打开串口完毕");
    // The settings steps are noted only on success; a port that refused its settings gets a close
    // note instead.
    if (problem == PortProblem::None) {
        note(u"设置串口");
        note(u"设置串口完毕");
    } else if (problem == PortProblem::Settings) {
        note(u"关闭串口");
    }
    return problem;
}

std::u16string portOpenMessage(std::u16string_view portFailureText, std::u16string_view portPath,
                               PortProblem problem)
{
    std::u16string text(portFailureText);
    if (problem == PortProblem::Permission) {
        text += u"\n\nNo permission to open ";
        text += portPath;
        text += u". On Linux the user must usually be in the \"dialout\" group: run \"sudo usermod -aG dialout "
                u"$USER\", then log out and in again.";
    }
    return text;
}

} // namespace qm
