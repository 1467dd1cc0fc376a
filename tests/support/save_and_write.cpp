/*
 * Gathers, as UTF-8 strings, every reason a data set cannot be saved or written. It builds a file
 * body for two editions, then encodes for the radio, and works throughout on a heap copy of the
 * given data.
 */
#include "support/save_and_write.h"

#include "files/body_writer.h"
#include "platform/utf8.h"
#include "radio/image/whole_image.h"
#include "support/scripted_ui.h"

#include <memory>

namespace qm::test {

std::vector<std::string> saveAndWriteFailures(const ProgramContext& ctx, const DataSet& data)
{
    std::vector<std::string> failures;
    auto copy = std::make_unique<DataSet>(data);
    for (std::u16string_view edition : {u"Soft_English", u"Soft_German"}) {
        FileBodyResult body = setFileDataVer(*copy, {edition, ctx.ansiCodePage});
        if (!body.ok())
            failures.push_back(toUtf8(edition) + " body: " + body.error);
    }
    RadioImage image;
    UnitMap plan;
    ScriptedUi ui;
    // The encode's result is only a pass or fail; the reasons come from the message boxes it
    // showed through the scripted UI.
    if (!encodeForWrite(ctx, BlockMarkingState{}, *copy, image, marksInto(plan), {1, 1}, 936, ui)) {
        for (const auto& shown : ui.messages)
            failures.push_back("encode: " + toUtf8(shown.text));
    }
    return failures;
}

} // namespace qm::test
