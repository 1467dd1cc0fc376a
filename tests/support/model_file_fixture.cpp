/*
 * Supports tests that write a model data file to disk and open it through the program. The fixture
 * writes bytes to its path, opens them into its context, and checks the messages and loaded data.
 * Two helpers alter a container's body in place and keep its stored length in step. loadState
 * takes a snapshot of the context so expectRefused can check that a refused file left it
 * unchanged.
 */
#include "support/model_file_fixture.h"

#include "files/change_detection.h"
#include "files/data_file.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/model_files.h"

namespace qm::test {

// The container around a body: a tag of 5 bytes and the body's length of
// 4 before it, the tag again after it.
constexpr std::size_t ContainerBytes = 5 + 4 + 5;

void addByteAfterLastField(Bytes& file)
{
    // The zero byte goes just before the closing 5-byte tag, so it becomes the body's last byte.
    // The stored length is then the file size less the 14 container bytes.
    file.insert(file.end() - 5, 0);
    setBodyLength(file, file.size() - ContainerBytes);
}

void cutBodyShort(Bytes& file, std::size_t n)
{
    // This removes the body's last n bytes and keeps the closing tag; n must not exceed the body's
    // length.
    file.erase(file.end() - 5 - static_cast<std::ptrdiff_t>(n), file.end() - 5);
    setBodyLength(file, file.size() - ContainerBytes);
}

ModelFileTest::ModelFileTest(std::string_view fileName) : path(folder / fileName)
{
    initAllData(ctx);
    ctx.curFileName = u"mine.rdt";
}

bool ModelFileTest::openFile(std::span<const std::uint8_t> file)
{
    writeBytes(path, file);
    // Messages are cleared before opening so texts() holds only this open's messages.
    ui.messages.clear();
    return openFileData(ctx, bodies, ui, path, false);
}

std::string ModelFileTest::beyondKeptWarning() const { return toUtf8(getLangText(ctx, langKey(302536))); }

void ModelFileTest::expectSharedRecordsLoaded(std::size_t receivedSlot) const
{
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
    const DataSet& w = *ctx.working;
    EXPECT_EQ(w.Channels[0].Valid, 1);
    EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
    EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
    EXPECT_EQ(w.RxContacts[receivedSlot].Valid, 1);
    // The slot's name is checked against numberedText with the same number, which matches bodies
    // filled by numberedContact.
    EXPECT_EQ(w.RxContacts[receivedSlot].Name.text(), numberedText(u"Contact ", static_cast<int>(receivedSlot)));
    EXPECT_EQ(w.Globe.Option.MsgRing, 1);
    EXPECT_FALSE(ctx.noFileName);
    // After a load the working data must equal the file image, so nothing shows as modified.
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
}

void ModelFileTest::expectVersionChecks(const engine::FamilyRow& row, std::string_view softVersion,
                                        std::span<const VersionCase> cases)
{
    for (const VersionCase& c : cases) {
        ui.messages.clear();
        // Each tag is widened char by char to UTF-16. Only result 3 must show the version error
        // naming both versions, and any other result must show no message.
        EXPECT_EQ(engine::isFileDataVer(row, ui, std::u16string(c.tag.begin(), c.tag.end())), c.result) << c.tag;
        std::vector<std::string> shown;
        if (c.result == 3) {
            shown.push_back("IsFileData_Ver_Error!\r\nSoft FileVersion:" + std::string(softVersion) +
                            "\r\nOpen FileVersion:" + std::string(c.tag));
        }
        EXPECT_EQ(ui.texts(), shown) << c.tag;
    }
}

ModelFileTest::LoadState ModelFileTest::loadState() const
{
    // Both data sets are deep-copied, so later loads cannot change the snapshot.
    return {std::make_unique<DataSet>(*ctx.working), std::make_unique<DataSet>(*ctx.fileImage), ctx.band.BandCode,
            ctx.curFileName, ctx.noFileName};
}

void ModelFileTest::expectUnchanged(const LoadState& before, std::string_view what) const
{
    EXPECT_TRUE(*ctx.working == *before.working) << what;
    EXPECT_TRUE(*ctx.fileImage == *before.fileImage) << what;
    EXPECT_EQ(ctx.band.BandCode, before.band) << what;
    EXPECT_EQ(ctx.curFileName, before.curFileName) << what;
    EXPECT_EQ(ctx.noFileName, before.noFileName) << what;
}

void ModelFileTest::expectRefused(std::span<const std::uint8_t> file, std::string_view what)
{
    // The snapshot is taken before the open, so any change the failed open makes shows up in
    // expectUnchanged.
    LoadState before = loadState();
    EXPECT_FALSE(openFile(file)) << what;
    // ASSERT stops the test before texts()[0] is read when the count differs.
    ASSERT_EQ(ui.texts().size(), 1u) << what;
    EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error")) << what;
    expectUnchanged(before, what);
}

} // namespace qm::test
