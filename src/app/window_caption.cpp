/*
 * Builds the caption from the product name, the model's show name and band text, and the
 * language's file word with the current file name. The values are read at the moment of the call,
 * so the caption must be rebuilt after any of them changes. An empty file name still leaves its
 * bracketed part.
 */
#include "app/window_caption.h"

#include "app/product.h"
#include "common/lang_texts.h"
#include "program/program_context.h"

namespace qm {

std::u16string mainWindowCaption(const ProgramContext& ctx, const LangTexts& texts)
{
    const BandState& band = ctx.band;
    std::u16string caption(ProductName);
    caption.append(u"[");
    caption.append(modelShowName(band.ModelName, band.BandCode)).append(u":").append(band.BandText);
    caption.append(u"][").append(texts.text(langKey(2012))).append(u":").append(ctx.curFileName).append(u"]");
    return caption;
}

} // namespace qm
