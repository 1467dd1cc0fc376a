// The frame of the one-record dialogs: caption and Prev/Next, the store
// step with its checks and messages, the upkeep, the moves, and the opening
// of a grid row. A minimal dialog stands in for the real ones: it edits the
// name, or what the test writes, and presses its buttons from a script.

#include "app/record_editing.h"

#include "codeplug/list_names.h"
#include "program/language.h"
#include "program/program_context.h"
#include "recording_grid.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::membersOf;

// The boxes the frame's checks put the focus on.
enum : int { NameControl = FirstOwnControl, NumberControl, NameDialogControls };

class NameDialog final : public RecordDialog, public RecordModel {
public:
    NameDialog() : RecordModel(NameDialogControls) {}

    // The dialog's fields and buttons: each step may change the fields, then
    // presses a button (store) or leaves (Cancel).
    using Step = std::function<void(NameDialog&, RecordEditFrame&)>;
    std::vector<Step> steps;

    std::u16string name;                                 // the key field
    std::function<void(DataSet&, int)> write = nullptr;  // instead of writing the name
    std::optional<Refusal> own;

    std::vector<RecordPosition> loads;
    bool closed = false;

    RecordModel& model() override { return *this; }
    void exec(RecordEditFrame& frame) override
    {
        for (std::size_t k = 0; k < steps.size() && !closed; ++k)
            steps[k](*this, frame);
    }
    void close() override { closed = true; }
    void show(const DataSet& data, const RecordPosition& position) override
    {
        loads.push_back(position);
        if (position.recordIndex < 0)
            return;
        withListNames(data, position.listType,
                      [&](const auto& records, auto field) { name = (records[position.recordIndex].*field).text(); });
    }
    std::u16string keyField() const override { return name; }
    std::optional<Refusal> ownCheck(const DataSet&, int) override { return own; }
    int nameBox() const override { return NameControl; }
    int numberBox() const override { return NumberControl; }
    void writeFields(DataSet& data, int index) override
    {
        if (write) {
            write(data, index);
            return;
        }
        withListNames(data, loads.back().listType,
                      [&](auto& records, auto field) { (records[index].*field).assignWithNul(name); });
    }
};

NameDialog::Step press(StoreMove move, std::u16string name = u"\x01")
{
    return [move, name](NameDialog& dialog, RecordEditFrame& frame) {
        if (name != u"\x01")
            dialog.name = name;
        frame.store(move);
    };
}

class RecordEditingTest : public ::testing::Test {
protected:
    RecordEditingTest()
    {
        *ctx.working = *test::editCodePlug();
        editors.setEditor(LtChannels, [this] { return take(); });
        editors.setEditor(LtRadioIds, [this] { return take(); });
        editors.setEditor(LtContacts, [this] { return take(); });
        editors.setEditor(LtRxContacts, [this] { return take(); });
        editors.setEditor(LtSms3, [this] { return take(); });
        editors.setEditor(LtNone, [this] { return take(); });  // refused: list type 14 opens nothing
    }

    // The registry makes the dialog; the test keeps looking at it.
    std::unique_ptr<RecordDialog> take()
    {
        auto made = std::make_unique<NameDialog>();
        made->steps = std::move(next.steps);
        made->write = next.write;
        made->own = next.own;
        shown = made.get();
        return made;
    }
    std::u16string text(std::int32_t key) const { return getLangText(ctx, LangKey::fromTag(key)); }
    const DataSet& d() const { return *ctx.working; }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    test::ScriptedUi ui;
    test::RecordingGrid grid;
    RecordEditors editors{ctx, ui, grid};
    NameDialog next;                 // what the next dialog will do
    NameDialog* shown = nullptr;     // valid while openRow runs only
};

TEST_F(RecordEditingTest, CaptionAndPrevNextFollowTheRow)
{
    struct Case {
        int listType;
        int row;
        int page;
        std::u16string caption;
        bool prev, next;
    };
    const Case cases[] = {
        {LtChannels, 1, 0, text(20000) + u"---1", false, true},
        {LtChannels, VfoA + 1, 0, text(20000) + u"---VFO A", true, true},
        {LtChannels, VfoB + 1, 0, text(20000) + u"---VFO B", true, false},
        {LtRadioIds, 5, 0, text(20100) + u"---5", true, true},
        {LtRadioIds, RadioIdCount, 0, text(20100) + u"---250", true, false},
        {LtRxContacts, 3, 2, text(20599) + u"---40003", true, true},
        {LtSms3, 100, 0, text(20902) + u"---100", true, false},
    };
    for (const Case& c : cases) {
        ctx.editState.editContactList = static_cast<std::int16_t>(c.page);
        std::vector<RecordPosition> seen;
        next.steps = {[&](NameDialog& dialog, RecordEditFrame&) { seen = dialog.loads; }};
        editors.openRow(c.listType, c.row);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, c.caption) << c.listType << " row " << c.row;
        EXPECT_EQ(seen[0].prevEnabled, c.prev) << c.listType << " row " << c.row;
        EXPECT_EQ(seen[0].nextEnabled, c.next) << c.listType << " row " << c.row;
    }
}

TEST_F(RecordEditingTest, NextThenOkStoresBothRowsAndRepaintsThem)
{
    next.steps = {press(StoreMove::Next, u"First"), press(StoreMove::Ok, u"Second")};
    editors.openRow(LtChannels, 7);
    EXPECT_EQ(d().Channels[6].Name.text(), u"First");
    EXPECT_EQ(d().Channels[6].Valid, 1);
    EXPECT_EQ(d().Channels[7].Name.text(), u"Second");
    EXPECT_EQ(ctx.editState.editListRow[LtChannels], 8);
    // Next repaints the first row, the opening call the row left current.
    EXPECT_EQ(grid.rows, (test::Rows{{LtChannels, 7}, {LtChannels, 8}}));
    EXPECT_EQ(grid.refills, (test::ListTypes{LtZones, LtZones}));  // each channel came into use
}

TEST_F(RecordEditingTest, EmptyKeyTakesTheRecordOutOfUseExceptAVfo)
{
    next.steps = {press(StoreMove::Ok, u"")};
    editors.openRow(LtChannels, 3);
    EXPECT_EQ(d().Channels[2].Valid, 0);
    EXPECT_EQ(d().Channels[2].Name.text(), u"Ana 3");  // nothing else written
    EXPECT_EQ(membersOf(d().Zones[0]), (std::vector{0, 1, 4}));

    next.steps = {press(StoreMove::Ok, u"  ")};
    editors.openRow(LtChannels, VfoA + 1);
    EXPECT_EQ(d().Channels[VfoA].Valid, 1);
}

TEST_F(RecordEditingTest, FailedCheckStoresNothingAndCancelKeepsTheRecord)
{
    next.steps = {press(StoreMove::Next, u"Digi 2"), press(StoreMove::Ok, u"Digi 2")};
    editors.openRow(LtChannels, 1);
    EXPECT_EQ(ui.texts().size(), 2u);
    EXPECT_EQ(ui.messages[0].text, text(99000));
    EXPECT_EQ(d().Channels[0].Name.text(), u"Ana 1");
    EXPECT_EQ(ctx.editState.editListRow[LtChannels], 1);  // no move
    EXPECT_TRUE(grid.refills.empty());                    // no upkeep

    // With equal names allowed, the whole channel must differ.
    ctx.settings.user.sameName = 1;
    next.write = [](DataSet& data, int index) {
        data.Channels[static_cast<std::size_t>(index)] = data.Channels[1];
        data.Channels[static_cast<std::size_t>(index)].ID = static_cast<std::int16_t>(index + 1);
    };
    next.steps = {press(StoreMove::Ok, u"Digi 2")};
    editors.openRow(LtChannels, 1);
    EXPECT_EQ(ui.messages.back().text, text(99013));
    EXPECT_EQ(d().Channels[0].Name.text(), u"Ana 1");
}

TEST_F(RecordEditingTest, ContactChecksInTheirOrder)
{
    next.own = Refusal{langKey(99006)};
    next.steps = {press(StoreMove::Ok, u"New")};
    editors.openRow(LtContacts, 1);
    EXPECT_EQ(ui.messages.back().text, text(99006));

    next.own.reset();
    next.write = [](DataSet& data, int index) {
        data.Contacts[static_cast<std::size_t>(index)].Code = 2345678;  // Bob's number, also private
        data.Contacts[static_cast<std::size_t>(index)].Call_Type = 0;
    };
    next.steps = {press(StoreMove::Ok, u"New")};
    editors.openRow(LtContacts, 5);
    EXPECT_EQ(ui.messages.back().text, text(99001));
    EXPECT_EQ(d().Contacts[4].Valid, 0);
    EXPECT_EQ(d().Contacts[4].Code, 0);
}

TEST_F(RecordEditingTest, RefusedStorePutsTheFocusOnTheBoxOfTheCheck)
{
    const auto copyDigi2 = [](DataSet& data, int index) {
        data.Channels[static_cast<std::size_t>(index)] = data.Channels[1];
        data.Channels[static_cast<std::size_t>(index)].ID = static_cast<std::int16_t>(index + 1);
    };
    const auto bobsNumber = [](DataSet& data, int index) {
        data.Contacts[static_cast<std::size_t>(index)].Code = 2345678;
        data.Contacts[static_cast<std::size_t>(index)].Call_Type = 0;
    };
    struct Case {
        const char* what;
        int listType, row, sameName;
        std::u16string name;
        std::function<void(DataSet&, int)> write;
        std::optional<Refusal> own;
        int focus;  // -1: the focus is not moved
    };
    const Case cases[] = {
        {"name in use", LtChannels, 1, 0, u"Digi 2", nullptr, {}, NameControl},
        {"channel in use", LtChannels, 1, 1, u"Digi 2", copyDigi2, {}, NameControl},
        {"number in use", LtContacts, 5, 0, u"New", bobsNumber, {}, NumberControl},
        {"own check on a box", LtContacts, 5, 0, u"New", nullptr, Refusal{langKey(99001), NumberControl}, NumberControl},
        {"own check on no box", LtContacts, 5, 0, u"New", nullptr, Refusal{langKey(99006)}, -1},
        {"stored", LtChannels, 1, 0, u"Fresh", nullptr, {}, -1},
    };
    for (const Case& c : cases) {
        ctx.settings.user.sameName = c.sameName;
        next.write = c.write;
        next.own = c.own;
        FocusRequest asked;
        next.steps = {press(StoreMove::Next, c.name),
                      [&](NameDialog& dialog, RecordEditFrame&) { asked = dialog.form().focusRequest(); }};
        editors.openRow(c.listType, c.row);
        EXPECT_EQ(asked.control, c.focus) << c.what;
        EXPECT_EQ(asked.serial, c.focus < 0 ? 0u : 1u) << c.what;
    }
    EXPECT_EQ(ui.messages.size(), 5u);
}

TEST_F(RecordEditingTest, NamelessRecordGetsTheDefaultNameAndTheUpkeepRuns)
{
    for (ChannelData& ch : ctx.working->Channels)
        ch.Own_ID = 9;
    ctx.working->RadioIDs = {};
    next.write = [](DataSet& data, int index) {
        data.RadioIDs[static_cast<std::size_t>(index)].Code = 4242;
        data.RadioIDs[static_cast<std::size_t>(index)].Name.assignWithNul(u"");
    };
    next.steps = {[](NameDialog& dialog, RecordEditFrame& frame) {
        dialog.name = u"4242";  // the key field is the number
        frame.store(StoreMove::Ok);
    }};
    editors.openRow(LtRadioIds, 3);
    EXPECT_EQ(d().RadioIDs[2].Name.text(), u"Radio 1");
    EXPECT_EQ(d().RadioIDs[2].Valid, 1);
    EXPECT_EQ(d().Channels[1].Own_ID, 2);  // the only radio ID goes to every channel
    EXPECT_EQ(grid.refills, (test::ListTypes{LtChannels}));
}

TEST_F(RecordEditingTest, ReceivedContactsChangeNoReferences)
{
    // A group call heard becomes a private call. Digital contact 2 is a
    // private call too: its upkeep, run by mistake, would take it for a
    // group call that changed and refill grids.
    ctx.working->RxContacts[1].Valid = 1;
    ctx.working->RxContacts[1].Call_Type = 1;
    next.write = [](DataSet& data, int index) { data.RxContacts[static_cast<std::size_t>(index)].Call_Type = 0; };
    next.steps = {press(StoreMove::Ok, u"Heard")};
    editors.openRow(LtRxContacts, 2);
    EXPECT_EQ(d().RxContacts[1].Call_Type, 0);
    EXPECT_EQ(d().RxContacts[1].Name.text(), u"Contact 1");  // left nameless by the writer
    EXPECT_TRUE(grid.refills.empty());
}

TEST_F(RecordEditingTest, LoneRecordIsCommittedWithoutChecksOrUpkeep)
{
    // A record of no list: OK hands it over however it is named, Cancel
    // does not; no list record, grid or message is touched.
    const auto before = test::copyOf(d());
    for (StoreMove button : {StoreMove::Ok, StoreMove::Next}) {
        NameDialog dialog;
        dialog.steps = {press(StoreMove::Ok, u"Digi 2")};
        if (button != StoreMove::Ok)
            dialog.steps = {[](NameDialog&, RecordEditFrame&) {}};  // Cancel
        int commits = 0;
        RecordPosition p;
        p.caption = u"Template";
        p.recordIndex = -1;
        LoneRecordSession session(d(), dialog, p, [&] { ++commits; });
        session.run();
        ASSERT_EQ(dialog.loads.size(), 1u);
        EXPECT_FALSE(dialog.loads[0].stepButtons);
        EXPECT_EQ(dialog.form()[FormCaption].text, u"Template");
        EXPECT_EQ(commits, button == StoreMove::Ok ? 1 : 0);
        EXPECT_EQ(dialog.closed, button == StoreMove::Ok);
    }
    EXPECT_TRUE(d() == *before);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(grid.rows.empty());
}

TEST_F(RecordEditingTest, ListsWithoutDialogOnlyRepaintTheRow)
{
    editors.openRow(LtNone, 1);
    editors.openRow(LtZones, 4);
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(grid.rows, (test::Rows{{LtNone, 1}, {LtZones, 4}}));
    EXPECT_EQ(ctx.editState.editListRow[LtZones], 4);
    EXPECT_FALSE(editors.hasEditor(LtNone));
}

} // namespace
} // namespace qm
