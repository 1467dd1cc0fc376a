/*
 * Joins the build's major, minor and revision numbers into the shown version text.
 */
#include "app/program_version.h"

#include "platform/number_text.h"

namespace qm {

std::u16string programVersionText()
{
    return decimalText(QM_VERSION_MAJOR) + u"." + decimalText(QM_VERSION_MINOR) + decimalText(QM_VERSION_REVISION);
}

} // namespace qm
