// The data file body against the tables of body_field_tables.h, written
// from the file format apart from the body layout the writer and reader
// share: a field moved, widened, narrowed or dropped in that layout (for
// writing and reading alike) breaks the files of other programs and of
// older versions of this one, and fails here.
//
// For each section the table's one entry is written with every field at its
// first value, which must give exactly the framing and the fields' bytes in
// file order; then each field in turn takes its second value, which must
// change exactly its own bytes.

#include "body_field_tables.h"

#include "files/body_writer.h"
#include "support/hex_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

using test::Bytes;
using test::SectionTable;
using test::Width;

Bytes writeSection(DataSet& data, int section)
{
    // Plain digital contacts: the edition without packing.
    FileBodyResult r = writeBodySections(data, {u"Soft_German", 1252}, section, section);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
}

// The bytes of field f at its k-th value.
void putField(Bytes& bytes, std::size_t offset, const Width& f, std::uint8_t fill)
{
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), f.bytes - f.zeroTail, fill);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset) + f.bytes - f.zeroTail, f.zeroTail, 0);
}

TEST(BodyFieldWidths, EverySectionFromTwoToThirtySeven)
{
    for (const SectionTable& t : test::bodySectionTables()) {
        SCOPED_TRACE(testing::Message() << "section " << t.section);
        auto data = makeDataSet();
        t.prepare(*data);
        Bytes layout = t.framing;
        std::vector<std::size_t> offsets;
        for (const Width& f : t.fields) {
            offsets.push_back(layout.size());
            layout.resize(layout.size() + static_cast<std::size_t>(f.bytes));
            putField(layout, offsets.back(), f, f.set(*data, f.bytes, 1));
        }
        layout.insert(layout.end(), t.after.begin(), t.after.end());
        const std::string baseDifferences = test::byteDifferences(layout, writeSection(*data, t.section));
        EXPECT_EQ(baseDifferences, "") << "every field at its first value";
        if (!baseDifferences.empty())
            continue;

        for (std::size_t i = 0; i < t.fields.size(); ++i) {
            const Width& f = t.fields[i];
            if (!f.varied)
                continue;
            Bytes expected = layout;
            putField(expected, offsets[i], f, f.set(*data, f.bytes, 2));
            EXPECT_EQ(test::byteDifferences(expected, writeSection(*data, t.section)), "") << f.field;
            f.set(*data, f.bytes, 1);
        }
    }
}

} // namespace
} // namespace qm
