#include "files/body_writer.h"

#include "files/body_layout.h"
#include "files/body_walk.h"

namespace qm {

std::int16_t contactPackFlagFor(std::u16string_view editionCode) { return editionCode == u"Soft_English" ? 1 : 0; }

FileBodyResult writeBodySections(DataSet& fileImage, const BodyWriteSettings& settings, int firstSection,
                                 int lastSection)
{
    // Versions without the flag byte always hold packed contacts.
    std::int16_t packFlag = body::packFlagBlock.gate.carriedBy(settings.version)
                                ? contactPackFlagFor(settings.editionCode)
                                : body::packFlagBlock.absentFlag;
    FileBody body(settings.codePage);
    body.setVersion(settings.version);
    body::Writer<DataSet> writer(fileImage, body, packFlag);
    FileBodyResult result = body::writeLayout(body::fileBodyLayout, writer, body, firstSection, lastSection);
    result.contactPackFlag = packFlag;
    return result;
}

FileBodyResult setFileDataVer(DataSet& fileImage, const BodyWriteSettings& settings)
{
    return writeBodySections(fileImage, settings, 1, 37);
}

} // namespace qm
