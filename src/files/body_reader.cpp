/*
 * Parses a data file body into the file-image set by walking the shared body layout, and resets
 * four lists so that a file's entries can override their defaults.
 */
#include "files/body_reader.h"

#include "files/body_layout.h"
#include "files/body_walk.h"

namespace qm {

BodyReadResult getFileDataVer(DataSet& fileImage, std::vector<std::uint8_t> bytes, const BodyReadSettings& settings)
{
    // The bytes are moved on rather than copied; after a failure, fileImage still holds whatever
    // was read before the error.
    return body::readLayout(body::fileBodyLayout, fileImage, std::move(bytes), settings);
}

void setDefault5ToneDecode(DataSet& data) { body::resetAll(body::tone5DecodeBlock, data); }
void setDefaultOneKey(DataSet& data) { body::resetAll(body::oneKeyBlock, data); }
void setDefaultEmgCode(DataSet& data) { body::resetAll(body::codePairBlock, data); }
void setDefaultAutoRepFreq(DataSet& data) { body::resetAll(body::autoRepFreqBlock, data); }

} // namespace qm
