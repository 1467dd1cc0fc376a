#include "app/window_caption.h"

#include "app/lang_texts.h"
#include "app/program_context.h"

namespace qm {

std::u16string mainWindowCaption(const ProgramContext& ctx, const LangTexts& texts)
{
    const BandState& band = ctx.band;
    return u"QM73_B[" + modelShowName(band.ModelName, band.BandCode) + u":" + band.BandText + u"][" +
           texts.text(langKey(2012)) + u":" + ctx.curFileName + u"]";
}

} // namespace qm
