#include "support/model_files.h"

#include <fstream>

namespace qm::test {

void appendNumber(Bytes& out, std::int64_t value, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

Bytes containerFile(std::string_view tag, std::span<const std::uint8_t> body)
{
    Bytes file(tag.begin(), tag.end());
    appendNumber(file, static_cast<std::int64_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), tag.begin(), tag.end());
    return file;
}

void setBodyLength(Bytes& file, std::size_t n)
{
    for (std::size_t i = 0; i < 4; ++i)
        file[5 + i] = static_cast<std::uint8_t>(n >> (8 * i));
}

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace qm::test
