// The rows of the PLWQ7S, WQ900 and K414RXMK: which files each claims and
// which versions it takes, through File > Open too; their side-key names
// and band texts; and the packed readers and list resets their bodies use.

#include "codeplug/packed_contacts.h"
#include "files/body_layout.h"
#include "files/data_file.h"
#include "import/k414rxmk/k414rxmk_family.h"
#include "import/other_model_bodies.h"
#include "import/plwq7s/plwq7s_family.h"
#include "import/wq900/wq900_family.h"
#include "program/new_code_plug.h"
#include "support/model_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <array>

namespace qm {
namespace {

using test::Bytes;

// The order of this array is the order the rows of the expected tables in SideKeyNames and
// BandTexts follow: PLWQ7S, then WQ900, then K414RXMK.
const engine::FamilyRow* const rows[] = {&plwq7s::familyRow, &wq900::familyRow, &k414rxmk::familyRow};

// Each byte becomes one UTF-16 code unit, which is enough for the ASCII version tags used below.
std::u16string text16(std::string_view s) { return {s.begin(), s.end()}; }

// In these cases 0 means the file's model and hardware are accepted, 1 a model name the row does
// not take (even one differing only in case, or a shorter name), and 2 a model it takes with a
// hardware version it does not; trailing NULs or spaces after a name or version are still
// accepted.
TEST(LaterFamilyRows, ModelChecks)
{
    struct Case {
        const engine::FamilyRow& row;
        std::u16string model;
        std::u16string_view hardware;
        int expected;
    };
    // The WQ900 model is built with an explicit length of 8, because constructing from the bare
    // literal would stop at the first NUL and drop the three padding characters the check must
    // ignore.
    const Case cases[] = {
        {plwq7s::familyRow, u"PLWQ7S", u"V100", 0},
        {wq900::familyRow, std::u16string(u"WQ900\0\0\0", 8), u"V101", 0},
        {wq900::familyRow, u"WQ900   ", u"V102", 0},
        {wq900::familyRow, u"wq900", u"V101", 1},
        {k414rxmk::familyRow, u"K414RXMK", u"V102 ", 0},
        {k414rxmk::familyRow, u"K414RXMK", u"V103", 2},
        {k414rxmk::familyRow, u"K414RX", u"V101", 1},
        {plwq7s::familyRow, u"PL-WQ7", u"V101", 1},
    };
    for (const Case& c : cases) {
        // The failure message narrows the model to bytes so that gtest can print it.
        EXPECT_EQ(engine::checkFileModel(c.row, c.model, c.hardware), c.expected)
            << std::string(c.row.family) << " " << std::string(c.model.begin(), c.model.end());
    }
}

// Code 0 accepts a tag, 3 refuses a well-formed tag the row does not list, and 1 refuses a
// malformed tag (lower-case v or a non-digit). For WQ900, V1007 is refused between the accepted
// V1006 and V1028, so the accepted tags do not form one span.
TEST(LaterFamilyRows, VersionChecksAndTheirMessages)
{
    struct Case {
        const engine::FamilyRow& row;
        std::string_view tag;
        int expected;
    };
    const Case cases[] = {
        {plwq7s::familyRow, "V1231", 0},   {plwq7s::familyRow, "V1274", 0},   {plwq7s::familyRow, "V1275", 3},
        {plwq7s::familyRow, "V1230", 3},   {plwq7s::familyRow, "V1280", 3},   {wq900::familyRow, "V1000", 0},
        {wq900::familyRow, "V1006", 0},    {wq900::familyRow, "V1007", 3},    {wq900::familyRow, "V1028", 0},
        {wq900::familyRow, "V1029", 3},    {wq900::familyRow, "V1231", 3},    {k414rxmk::familyRow, "V1231", 0},
        {k414rxmk::familyRow, "V1299", 0}, {k414rxmk::familyRow, "V1230", 3}, {k414rxmk::familyRow, "V1300", 3},
        {k414rxmk::familyRow, "v1299", 1}, {k414rxmk::familyRow, "V12A9", 1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh UI, so texts() holds only that case's messages.
        test::ScriptedUi ui;
        EXPECT_EQ(engine::isFileDataVer(c.row, ui, text16(c.tag)), c.expected) << c.row.family << " " << c.tag;
        std::vector<std::string> shown;
        // Only code 3 shows a message, and it names the row's newest tag before the tag that was
        // opened; a code-1 refusal shows nothing.
        if (c.expected == 3) {
            shown.push_back("IsFileData_Ver_Error!\r\nSoft FileVersion:" +
                            std::string(c.row.newestTag.begin(), c.row.newestTag.end()) +
                            "\r\nOpen FileVersion:" + std::string(c.tag));
        }
        EXPECT_EQ(ui.texts(), shown) << c.row.family << " " << c.tag;
    }
    // The list sizes match the spans accepted above where those are contiguous: V1231 to V1274 is
    // 44 tags and V1231 to V1299 is 69.
    const std::pair<const engine::FamilyRow*, std::size_t> counts[] = {
        {&plwq7s::familyRow, 44}, {&wq900::familyRow, 28}, {&k414rxmk::familyRow, 69}};
    for (const auto& [row, count] : counts)
        EXPECT_EQ(row->acceptedTags.size(), count) << row->family;
    EXPECT_EQ(plwq7s::familyRow.receivedContacts, 200'000);
    EXPECT_EQ(wq900::familyRow.receivedContacts, 300'000);
    EXPECT_EQ(k414rxmk::familyRow.receivedContacts, 500'000);
}

// Files that only their head names, through File > Open: what each family
// answers, and the file no family claims.
TEST(LaterFamilyRows, FileOpenAsksTheFamilies)
{
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    initAllData(ctx);
    // The file name is set beforehand so each refused open can be checked to leave it as it was.
    ctx.curFileName = u"mine.rdt";
    // The model is copied to offset 0 and the hardware to offset 10 of a zero-filled 64-byte body.
    // A string_view built from a literal stops at its first NUL, so the padded WQ900 name gives
    // the same bytes as the plain one.
    auto file = [](std::string_view tag, std::string_view model, std::string_view hardware) {
        Bytes body(64, 0);
        std::copy(model.begin(), model.end(), body.begin());
        std::copy(hardware.begin(), hardware.end(), body.begin() + 10);
        return test::containerFile(tag, body);
    };
    struct Case {
        Bytes file;
        std::string message;
    };
    // The first two pass every head check but fail in the body, whose 64 bytes end before the
    // options field KeyLock. The last one has hardware V103, which K414RXMK refuses (code 2
    // above), so no family claims the file.
    const Case cases[] = {
        {file("V1274", "PLWQ7S", "V101"),
         "Get_FileData_Ver_Error\r\noptions, field KeyLock: the body ends before its last field"},
        {file("V1028", "WQ900\0\0\0", "V100"),
         "Get_FileData_Ver_Error\r\noptions, field KeyLock: the body ends before its last field"},
        {file("V1275", "PLWQ7S", "V101"), "IsFileData_Ver_Error!\r\nSoft FileVersion:V1274\r\nOpen FileVersion:V1275"},
        {file("V1231", "WQ900", "V102"), "IsFileData_Ver_Error!\r\nSoft FileVersion:V1028\r\nOpen FileVersion:V1231"},
        {file("V1300", "K414RXMK", "V102"), "IsFileData_Ver_Error!\r\nSoft FileVersion:V1299\r\nOpen FileVersion:V1300"},
        {file("V1299", "K414RXMK", "V103"), "The file format is not known!"},
    };
    // The working and file-image data are copied before the loop, so each refused open is checked
    // to have changed neither.
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::filesystem::path path = folder / "other.rdt";
    for (const Case& c : cases) {
        test::writeBytes(path, c.file);
        test::ScriptedUi ui;
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false)) << c.message;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(*ctx.working == *working);
        EXPECT_TRUE(*ctx.fileImage == *fileImage);
        EXPECT_EQ(ctx.curFileName, u"mine.rdt");
    }
}

TEST(LaterFamilyRows, SideKeyNames)
{
    const std::array<std::u16string_view, 4> expected[] = {
        {u"P2_L", u"", u"", u""},
        {u"PD_S", u"PF1_L", u"", u""},
        {u"P2_L", u"", u"", u""},
    };
    // Key -1 and key 20 give empty names for all three rows, so a key a row does not name yields
    // an empty string rather than an error.
    const int keys[] = {9, 10, 20, -1};
    for (std::size_t f = 0; f < std::size(rows); ++f) {
        for (std::size_t k = 0; k < std::size(keys); ++k)
            EXPECT_EQ(engine::keyName(*rows[f], keys[k]), expected[f][k]) << rows[f]->family << " key " << keys[k];
    }
    EXPECT_EQ(engine::keyName(wq900::familyRow, 19), u"PD_L");
    EXPECT_EQ(engine::keyName(k414rxmk::familyRow, 0), u"PF1_S");
}

TEST(LaterFamilyRows, BandTexts)
{
    const std::u16string_view tx420 =
        u"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}";
    const std::u16string_view tx430 =
        u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}";
    const std::u16string_view twoBands = u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}";
    const std::u16string_view threeBands = u"UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}";
    // Codes 16 and -1 give empty texts. Code 10 differs only for K414RXMK (Tx 420 instead of 430),
    // and code 15 only for WQ900, which lists a third band.
    const int codes[] = {0, 10, 14, 15, 16, -1};
    const std::array<std::u16string_view, 6> expected[] = {
        {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", tx430, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
         twoBands, u"", u""},
        {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", tx430, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
         threeBands, u"", u""},
        {u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", tx420, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}",
         twoBands, u"", u""},
    };
    for (std::size_t f = 0; f < std::size(rows); ++f) {
        for (std::size_t k = 0; k < std::size(codes); ++k)
            EXPECT_EQ(engine::bandText(*rows[f], codes[k]), expected[f][k]) << rows[f]->family << " code " << codes[k];
    }
}

// The packed text and contact readers the three bodies share, on bytes
// written by hand.
TEST(LaterFamilyRows, PackedTextsAndContacts)
{
    // "AB" from bit 0: 'A' in bits 0-6, 'B' in 7-13, the zero code in 14-20.
    const Bytes ab = {0x41, 0x21, 0x00};
    BitPosition pos;
    // The terminating zero code is part of the result. It ends at bit 21, which is byte 2, bit 5:
    // the position is left after it.
    EXPECT_EQ(getCompressionStr(ab, pos), std::u16string(u"AB") + u'\0');
    EXPECT_EQ(pos.byte, 2);
    EXPECT_EQ(pos.bit, 5);

    // A text whose zero code starts at bit 2 of the last byte needs a byte more.
    pos = {2, 2};
    // Starting at bit 2 of byte 2, the seven bits reach bit 8, one past the last byte, so the read
    // throws instead of returning a short text.
    EXPECT_THROW(getCompressionStr(ab, pos), std::out_of_range);
    pos = {2, 1};
    EXPECT_EQ(getCompressionStr(ab, pos), std::u16string(1, u'\0'));

    // Six empty texts: 6 + 42 bits, 12 bytes; the next record starts there.
    Bytes records = {0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xF7, 0, 0, 0, 0, 0, 0};
    // Read the same way, this header gives Code 5 and ID 2.
    records.insert(records.end(), {0x05, 0x00, 0x00, 0x02, 0x00, 0x10});
    // A name of 20 characters "ABCDEFGHIJKLMNOPQRST", then five empty texts.
    std::vector<int> codes;
    for (char c = 'A'; c <= 'T'; ++c)
        codes.push_back(c);
    // Six zero codes follow: one ends the name and five are the empty texts after it.
    codes.insert(codes.end(), 6, 0);
    std::size_t start = records.size();
    // There are 26 codes of 7 bits, 182 bits in all; (182 + 7) / 8 rounds up to 23 bytes.
    records.resize(start + (codes.size() * 7 + 7) / 8, 0);
    // Each code is written least-significant bit first at bit 7 × index, the same order in which
    // 'A' and 'B' were read above.
    for (std::size_t k = 0; k < codes.size() * 7; ++k) {
        if (codes[k / 7] >> (k % 7) & 1)
            records[start + k / 8] |= static_cast<std::uint8_t>(1u << (k % 8));
    }

    std::int32_t at = 0;
    ContactData first = getContactsCompression(records, at);
    EXPECT_EQ(at, 12);
    EXPECT_EQ(first.Code, 16'777'215);
    EXPECT_EQ(first.ID, 0x71234);
    EXPECT_EQ(first.Call_Type, 3);
    EXPECT_EQ(first.Ring, 3);
    EXPECT_EQ(first.Valid, 1);
    EXPECT_EQ(first.Name.text(), u"");

    ContactData second = getContactsCompression(records, at);
    EXPECT_EQ(second.ID, 2);
    EXPECT_EQ(second.Code, 5);
    EXPECT_EQ(second.Call_Type, 1);
    // Only the first 16 of the 20 letters reach Name. Yet the position ends at the buffer size (12
    // + 6 + 23 = 41), so the reader consumed all 26 codes and rounded up to a whole byte.
    EXPECT_EQ(second.Name.raw(), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(second.City.text(), u"");
    EXPECT_EQ(at, static_cast<std::int32_t>(records.size()));
}

// The list resets the bodies run before their entries: the one-touch keys
// (18, or 24 in the WQ900), the 5-tone decode entries, the code pairs and
// the repeater offsets.
TEST(LaterFamilyRows, ListResets)
{
    // There are 24 entries, the WQ900 count; reset gets each entry's index, on which MenuType
    // depends.
    std::array<OneKeyEntry, 24> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        body::reset::oneKey(keys[i], static_cast<int>(i));
    const std::pair<int, int> menuTypes[] = {{0, 1}, {12, 13}, {13, 1}, {17, 5}, {23, 11}};
    for (const auto& [key, menuType] : menuTypes)
        EXPECT_EQ(keys[static_cast<std::size_t>(key)].MenuType, menuType) << key;
    for (const OneKeyEntry& k : keys) {
        EXPECT_EQ(k.Kind, 1);
        EXPECT_EQ(k.CallAttr, 1);
        EXPECT_EQ(k.CallList, 0);
    }

    // The fields start out non-default so the reset is seen to clear them.
    Tone5DecodeEntry decode{};
    decode.CodeType = 2;
    decode.Tones.assign(u"123");
    body::reset::tone5Decode(decode, 4);
    EXPECT_EQ(decode.CodeType, 0);
    EXPECT_EQ(decode.Tones.text(), u"");
    EMG_CodeData pair{};
    body::reset::codePair(pair, 3);
    // Reset leaves both codes at 65535, not zero.
    EXPECT_EQ(pair.Code_N, 65535);
    EXPECT_EQ(pair.Code_E, 65535);
    // The value starts at 5.0 so that the reset to 0.0 can be seen.
    double offset = 5.0;
    body::reset::autoRepFreq(offset, 0);
    EXPECT_EQ(offset, 0.0);
}

} // namespace
} // namespace qm
