#pragma once
// The body reader: parses the body of a data file of any readable version
// ("V1231" to "V1299") into the file-image data set, walking the body layout
// (body_layout.h) block by block as the writer does. A field that an older
// version lacks is not read and takes the value the layout gives for it;
// every list is reset to its empty records before the file's entries go in.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct BodyReadSettings {
    int version = 1299;       // the file's format version, 1231..1299
    int codePage = 1252;      // the system ANSI code page of the texts
    BandLimits limits;        // the band in force: values of fields older files lack
};

struct BodyReadResult {
    std::string error;                  // where and why the parse stopped; empty when it succeeded
    std::vector<std::string> messages;  // width messages of text fields, for the user
    std::int16_t contactPackFlag = 1;   // 1: the digital contacts were packed
    std::int32_t packedContactLen = 0;  // length of the last packed store read
    std::int64_t recordsNotKept = 0;    // packed records of slots beyond the records a body keeps

    bool ok() const { return error.empty(); }
};

// Get_FileData_Ver: parses the whole body into fileImage. Every index,
// count and length is checked against its list and against the bytes left
// before it is used; a body with bytes left over after its last field is
// refused too. After a failure fileImage holds whatever was read up to
// there, for the caller to throw away.
BodyReadResult getFileDataVer(DataSet& fileImage, std::vector<std::uint8_t> body, const BodyReadSettings& settings);

// The defaults of four lists, which the lists' entries in a file override
// (the writer leaves out every entry that holds its default).
void setDefault5ToneDecode(DataSet& data);
void setDefaultOneKey(DataSet& data);
void setDefaultEmgCode(DataSet& data);
void setDefaultAutoRepFreq(DataSet& data);

} // namespace qm
