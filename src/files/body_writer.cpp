/*
 * Turns a data set into the bytes of a file body by walking the body layout, and also fits its
 * values to their stored ranges or tidies its lists in place as the file holds them.
 * writeBodySections chooses the contact pack flag from version and edition, builds a writer over a
 * fresh body and writes only the layout's sections in the range asked; setFileDataVer asks for
 * sections 1 to 37.
 */
#include "files/body_writer.h"

#include "files/body_layout.h"
#include "files/body_walk.h"
#include "program/loaded_values.h"

#include <cstring>
#include <type_traits>

namespace qm {

// Only this edition code gives 1, packed contacts; any other gives 0, so lists with a plain form
// are written plain.
std::int16_t contactPackFlagFor(std::u16string_view editionCode) { return editionCode == u"Soft_English" ? 1 : 0; }

FileBodyResult writeBodySections(DataSet& data, const BodyWriteSettings& settings, int firstSection,
                                 int lastSection)
{
    // Versions without the flag byte always hold packed contacts.
    std::int16_t packFlag = body::packFlagBlock.gate.carriedBy(settings.version)
                                ? contactPackFlagFor(settings.editionCode)
                                : body::packFlagBlock.absentFlag;
    FileBody body(settings.codePage);
    // The version must be set before writing, since every gate and field the writer checks reads
    // it from the body.
    body.setVersion(settings.version);
    body::Writer<DataSet> writer(data, body, packFlag);
    FileBodyResult result = body::writeLayout(body::fileBodyLayout, writer, body, firstSection, lastSection);
    // The flag is set even when the write failed.
    result.contactPackFlag = packFlag;
    return result;
}

FileBodyResult setFileDataVer(DataSet& data, const BodyWriteSettings& settings)
{
    return writeBodySections(data, settings, 1, 37);
}

void fitToFileBody(DataSet& data) { body::fitLayout(body::fileBodyLayout, data); }

void tidyAsTheFileHoldsIt(DataSet& data)
{
    std::apply(
        [&](const auto&... block) {
            auto tidy = [&](const auto& b) {
                // Blocks with no tidy member compile to nothing here.
                if constexpr (requires { b.tidy; }) {
                    if (b.tidy) {
                        // A record already tidy is left unwritten, so that
                        // the pages a set shares with another stay shared.
                        for (auto& r : b.records(data)) {
                            std::remove_reference_t<decltype(r)> tidied;
                            // The record is tidied as a byte copy and compared byte for byte, so
                            // only a record that tidying changes is written back.
                            std::memcpy(&tidied, &r, sizeof r);
                            b.tidy(tidied);
                            if (std::memcmp(&tidied, &r, sizeof r) != 0)
                                std::memcpy(&r, &tidied, sizeof r);
                        }
                    }
                }
            };
            (tidy(block), ...);
        },
        body::fileBodyLayout);
}

} // namespace qm
