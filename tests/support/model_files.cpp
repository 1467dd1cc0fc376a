/*
 * Builds the bytes of versioned container files and of received contacts beyond the kept slots,
 * and writes byte buffers to disk. containerFile lays out the tag, a four-byte body length, the
 * body and the tag again. setBodyLength writes that length at bytes 5 to 8, which fits a
 * five-character tag such as "V1231".
 */
#include "support/model_files.h"

#include "support/code_plugs.h"

#include <fstream>

namespace qm::test {

// A negative value goes out as its two's-complement bits: -1 with n = 2 gives FF FF, and 258 with
// n = 2 gives 02 01.
void appendNumber(Bytes& out, std::int64_t value, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

// Example: tag "V1231" and a 3-byte body give 5 + 4 + 3 + 5 = 17 bytes, with the length field
// reading 03 00 00 00.
Bytes containerFile(std::string_view tag, std::span<const std::uint8_t> body)
{
    Bytes file(tag.begin(), tag.end());
    appendNumber(file, static_cast<std::int64_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), tag.begin(), tag.end());
    return file;
}

std::vector<ContactData> receivedBeyondKept(int count)
{
    std::vector<ContactData> beyond;
    for (int i = 0; i < count; ++i) {
        // Record i carries the number and name of slot RxContactCount + i, so the first record
        // continues right after the last kept slot.
        ContactData c = numberedContact(RxContactCount + i);
        // Named only, so that 300,000 fit in a store beside the 200,000 kept.
        for (auto* text : {&c.Prov, &c.Country, &c.Remarks})
            text->assign(u"");
        c.City.assign(u"");
        c.CallSign.assign(u"");
        beyond.push_back(c);
    }
    return beyond;
}

void setBodyLength(Bytes& file, std::size_t n)
{
    // The file must hold at least 9 bytes; an n beyond 32 bits keeps only its low four bytes.
    for (std::size_t i = 0; i < 4; ++i)
        file[5 + i] = static_cast<std::uint8_t>(n >> (8 * i));
}

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    // Truncation replaces any earlier file whole. The stream is a temporary that closes at the end
    // of the statement, so the bytes are flushed before the caller opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace qm::test
