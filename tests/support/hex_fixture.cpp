/*
 * Reads hand-written hex fixtures into addressed byte chunks and compares written bytes with
 * expected ones. readHexChunks reads each line up to '#'. An '@' token starts a new chunk, and
 * quoted letters, repeated groups and single bytes go on the current chunk. readHexBytes expects
 * exactly one chunk. Bad tokens are reported through ADD_FAILURE, so reading goes on while the
 * test fails.
 */
#include "support/hex_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qm::test {

namespace {

bool parseHex(const std::string& digits, std::uint64_t& value)
{
    // Checking the characters first keeps stoull from accepting a sign, blanks or a 0x prefix.
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    value = std::stoull(digits, nullptr, 16);
    return true;
}

} // namespace

std::vector<HexChunk> readHexChunks(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "no fixture " << path;
        return {};
    }
    // One chunk at address 0 is ready, so bytes before any '@' line have a place to go.
    std::vector<HexChunk> chunks(1);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::istringstream tokens(line.substr(0, line.find('#')));
        for (std::string token; tokens >> token;) {
            auto& bytes = chunks.back().bytes;
            std::uint64_t value = 0;
            // '@800000' opens a chunk at 0x800000; an '@' without valid digits falls through to
            // the other checks and ends up reported.
            if (token.front() == '@' && parseHex(token.substr(1), value)) {
                chunks.push_back({static_cast<std::uint32_t>(value), {}});
            } else if (token.front() == '"' && token.size() >= 2 && token.back() == '"') {
                // Tokens hold no blanks, since >> splits at them; a lone '"' has size 1 and is
                // reported.
                bytes.insert(bytes.end(), token.begin() + 1, token.end() - 1);
            } else if (auto star = token.find('*'); star != std::string::npos && star % 2 == 0
                       && parseHex(token.substr(0, star), value)
                       && token.find_first_not_of("0123456789", star + 1) == std::string::npos) {
                // The group must have an even number of hex digits and the count must be decimal:
                // '0100*249' pushes 01 00 249 times, 498 bytes, and a count of 0 adds nothing.
                const std::string group = token.substr(0, star);
                for (unsigned long n = std::stoul(token.substr(star + 1)); n > 0; --n)
                    for (std::size_t i = 0; i < group.size(); i += 2)
                        bytes.push_back(static_cast<std::uint8_t>(std::stoul(group.substr(i, 2), nullptr, 16)));
            } else if (token.size() == 2 && parseHex(token, value)) {
                bytes.push_back(static_cast<std::uint8_t>(value));
            } else {
                // Reports file and line and goes on, so one run lists every bad token.
                ADD_FAILURE() << path.filename() << ":" << lineNumber << ": not a fixture token: " << token;
            }
        }
    }
    // A file that opens with an address line leaves the first chunk empty, and it is dropped; a
    // file with no bytes keeps its single empty chunk at 0.
    if (chunks.front().bytes.empty() && chunks.size() > 1)
        chunks.erase(chunks.begin());
    return chunks;
}

std::vector<std::uint8_t> readHexBytes(const std::filesystem::path& path)
{
    std::vector<HexChunk> chunks = readHexChunks(path);
    // A fixture with address lines fails here, but its first chunk is still returned.
    EXPECT_EQ(chunks.size(), 1u) << path.filename() << " is one run of bytes";
    return chunks.empty() ? std::vector<std::uint8_t>{} : chunks.front().bytes;
}

std::filesystem::path fixturePath(std::string_view relative)
{
    return std::filesystem::path(QM_TEST_SOURCE_DIR) / relative;
}

std::string byteDifferences(const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& written)
{
    if (expected.size() != written.size())
        return std::to_string(written.size()) + " bytes written, " + std::to_string(expected.size()) + " expected";
    std::string out;
    // Each differing offset adds " [i] written not expected" in decimal, e.g. " [3] 7 not 0".
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] != written[i])
            out += " [" + std::to_string(i) + "] " + std::to_string(written[i]) + " not " + std::to_string(expected[i]);
    }
    return out;
}

} // namespace qm::test
