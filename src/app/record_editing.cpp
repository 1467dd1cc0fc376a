/*
 * Drives the per-list record dialog. RecordEditors keeps one dialog factory per list type; openRow
 * stores the row in the edit state and runs a RecordEditSession on a fresh dialog. The session
 * loads the record at the edit state's row into the dialog's model. On each store it checks,
 * writes or blanks the record, runs the list's reference upkeep and refills the grids it names. It
 * then closes or steps to the neighbour row and reloads. LoneRecordSession runs a dialog on one
 * record with stepping off and leaves storing to its commit callback.
 */
#include "app/record_editing.h"

#include "app/grid_view.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_names.h"
#include "codeplug/list_records.h"
#include "codeplug/reference_upkeep.h"
#include "codeplug/row_text.h"
#include "codeplug/unique_names.h"
#include "codeplug/uniqueness_checks.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/language.h"
#include "program/program_context.h"

namespace qm {
namespace {

// The dialog caption of a list type, and the row from which Next is off.
struct FrameRule {
    // Zero leaves the dialog without a caption.
    std::int32_t caption;  // key in section "OTHER", 0 none
    // Next is enabled on rows below this, and always on row 1.
    int nextOffFrom;
};

// Indexed by list type, so the entries must follow the list-type numbering, with one per type.
constexpr FrameRule FrameRules[ListTypeCount] = {
    {20000, ChannelCount},  {20100, RadioIdCount},   {20200, ZoneCount},      {20300, ScanListCount},
    {20400, AddressBookCount}, {20500, ContactCount}, {20600, RoamZoneCount}, {22030, PositionZoneCount},
    {12008, Arc4KeyCount},  {20900, SmsCount},       {20901, SmsCount},       {20902, SmsCount},
    {20903, SmsCount},      {21300, FmCount},        {0, 0},                  {21500, GroupListCount},
    {21600, AesKeyCount},   {20599, ContactCount},   {21800, AutoRepFreqCount}, {21900, RoamChannelCount},
    {21600, CodePairCount},
};

// Every caption is a catalogued key.
constexpr bool captionsCatalogued()
{
    // Checked at compile time by the static_assert below; zero captions are skipped.
    for (const FrameRule& rule : FrameRules)
        if (rule.caption != 0 && !isCatalogued(LangSection::Other, rule.caption))
            return false;
    return true;
}
static_assert(captionsCatalogued());

bool isValidListType(int listType) { return listType >= 0 && listType < ListTypeCount; }

// The VFO rows always exist: an empty key does not take them out of use.
bool isAlwaysInUse(int listType, int row)
{
    // Channel rows past ChannelRows and FM rows past FmVfo are VFO rows.
    return (listType == LtChannels && row > ChannelRows) || (listType == LtFmChannels && row > FmVfo);
}

// Record types without a Valid field are left untouched.
template <class R>
void setInUse(R& record, int valid)
{
    if constexpr (HasInUseField<R>)
        record.Valid = static_cast<decltype(record.Valid)>(valid);
}

// The uniqueness checks of the list on the record as written; the refusal
// of the first that fails, with the focus on the model's box of the check.
std::optional<Refusal> failedCheck(const ProgramContext& ctx, int listType, int index, const RecordModel& model)
{
    const DataSet& d = *ctx.working;
    // A sameName setting of 1 or more permits equal names.
    const bool sameNamesAllowed = ctx.settings.user.sameName >= 1;
    auto name = [&]() -> std::optional<Refusal> {
        std::u16string text;
        // Reads the name just written at index through the list's name member.
        withListNames(d, listType, [&](const auto& records, auto field) { text = (records[index].*field).text(); });
        if (isNameUnique(d, index, listType, text))
            return std::nullopt;
        return Refusal{NameNotUniqueText, model.nameBox()};
    };
    auto number = [&](std::u16string_view text, int callType) -> std::optional<Refusal> {
        if (isNumberUnique(d, index, listType, text, static_cast<std::int16_t>(callType)))
            return std::nullopt;
        return Refusal{NumberNotUniqueText, model.numberBox()};
    };
    switch (listType) {
    case LtChannels: {
        if (!sameNamesAllowed)
            return name();
        // Equal names allowed: the whole channel must differ, and its name
        // is the box to change.
        const ChannelData& ch = d.Channels[static_cast<std::size_t>(index)];
        // With equal names allowed, only a channel equal in every field is refused.
        if (isChannelUnique(d, index, ch.Name.text(), ch))
            return std::nullopt;
        return Refusal{ChannelNotUniqueText, model.nameBox()};
    }
    case LtAddressBook: {
        const CBData& entry = d.AddressBook[static_cast<std::size_t>(index)];
        // The number is checked first, with call type 0, then the name.
        if (auto failed = number(entry.CallID.text(), 0))
            return failed;
        return name();
    }
    case LtContacts:
    case LtRxContacts: {
        const ContactData& c = listType == LtContacts ? d.Contacts[static_cast<std::size_t>(index)]
                                                      : d.RxContacts[static_cast<std::size_t>(index)];
        // The code is compared as decimal text together with its call type; the name is checked
        // only when equal names are not allowed.
        if (auto failed = number(decimalText(c.Code), c.Call_Type))
            return failed;
        return sameNamesAllowed ? std::nullopt : name();
    }
    case LtRadioIds:
    case LtZones:
    case LtScanLists:
    case LtRoamZones:
    case LtGroupLists:
    case LtRoamChannels: return name();
    // Other lists have no uniqueness checks.
    default: return std::nullopt;
    }
}

// A named record left without a name gets the list's default name.
void nameIfNameless(ProgramContext& ctx, int listType, int index)
{
    DataSet& d = *ctx.working;
    withListNames(d, listType, [&](auto& records, auto field) {
        auto& name = records[static_cast<std::size_t>(index)].*field;
        // A name already present is kept. When getDefaultName returns empty, the record stays
        // nameless.
        if (!name.text().empty())
            return;
        const std::u16string given = getDefaultName(d, listType, index, ctx.ansiCodePage);
        if (!given.empty())
            name.assignWithNul(given);
    });
}

// The list's reference upkeep after its record changed.
GridRefills upkeep(DataSet& d, int listType, int row, int oldInUse, int oldCallType)
{
    // oldInUse and oldCallType are the values from before the edit, so the upkeep can tell what
    // changed. Only some lists report grids to refill.
    switch (listType) {
    case LtChannels: return updateChannelChange(d, row, oldInUse);
    case LtRadioIds: return updateRadioIDChange(d, row, oldInUse);
    // Nothing names a received contact: only the contact list has upkeep.
    case LtContacts: return updateContactChange(d, row, oldInUse, oldCallType);
    case LtZones: updateZoneRef(d); return {};
    case LtScanLists: updateChannelScanRef(d); return {};
    case LtGroupLists: return updateChannelGCallRef(d, true);
    case LtFmChannels: updateFMRef(d); return {};
    case LtAutoRepOffsets: updateAutoRepRef(d); return {};
    default: return {};
    }
}

} // namespace

RecordEditSession::RecordEditSession(ProgramContext& ctx, UserInterface& ui, GridView& grids, RecordDialog& dialog,
                                     int listType)
    : ctx_(ctx), ui_(ui), grids_(grids), dialog_(dialog), listType_(listType)
{
}

int RecordEditSession::row() const { return ctx_.editState.editListRow[static_cast<std::size_t>(listType_)]; }

RecordPosition RecordEditSession::position() const
{
    const int r = row();
    const FrameRule& rule = FrameRules[listType_];
    // The page counts only for the received contacts.
    const int page = listType_ == LtRxContacts ? ctx_.editState.editContactList : 0;
    RecordPosition p;
    p.listType = listType_;
    p.row = r;
    p.recordIndex = recordIndexOfRow(listType_, r, page);
    if (rule.caption != 0)
        p.caption = getLangText(ctx_, LangKey::fromTag(rule.caption)) + u"---" + rowNoText(listType_, r, page);
    p.prevEnabled = r > 1;
    // An entry with nextOffFrom 0 enables Next on row 1 only. For channels, row ChannelCount - 1
    // has Next and row ChannelCount does not.
    p.nextEnabled = r <= 1 || r < rule.nextOffFrom;
    return p;
}

void RecordEditSession::load() { dialog_.model().load(*ctx_.working, position()); }

void RecordEditSession::run()
{
    load();
    dialog_.exec(*this);
}

void RecordEditSession::refuse(const Refusal& refusal)
{
    dialog_.model().focusAfterRefusal(refusal.control);
    ui_.message(getLangText(ctx_, refusal.text));
}

bool RecordEditSession::storeFields(int index)
{
    RecordModel& model = dialog_.model();
    // The model's own check runs before any field is written, so a refusal leaves the record as it
    // was.
    if (std::optional<Refusal> failed = model.ownCheck(*ctx_.working, index)) {
        refuse(*failed);
        return false;
    }
    bool stored = false;
    withListRecord(*ctx_.working, listType_, index, [&](auto& record) {
        // The checks look at the record as written, so this copy is restored when one fails.
        const auto before = record;
        model.writeFields(*ctx_.working, index);
        if (std::optional<Refusal> failed = failedCheck(ctx_, listType_, index, model)) {
            record = before;
            refuse(*failed);
            return;
        }
        // Lists whose blank key keeps the record get no default name.
        if (!model.blankKeyKeepsRecord())
            nameIfNameless(ctx_, listType_, index);
        // A record that was stored is marked in use.
        setInUse(record, 1);
        stored = true;
    });
    return stored;
}

void RecordEditSession::store(StoreMove move)
{
    const int r = row();
    const int index = recordIndexOfRow(listType_, r, ctx_.editState.editContactList);
    int oldInUse = 0;
    int oldCallType = 0;
    // The old in-use state and call type are captured before anything changes. When withListRecord
    // reports false, the store ends with the dialog still open.
    if (!withListRecord(*ctx_.working, listType_, index, [&](const auto& record) {
            using R = std::remove_cvref_t<decltype(record)>;
            if constexpr (HasInUseField<R>)
                oldInUse = record.Valid;
            if constexpr (std::is_same_v<R, ContactData>)
                oldCallType = record.Call_Type;
        }))
        return;

    // The model finishes its editing before any check reads its fields.
    dialog_.model().finishEditing(move);
    if (std::optional<Refusal> failed = dialog_.model().keepCheck(*ctx_.working, index)) {
        refuse(*failed);
        return;
    }
    const std::u16string key = dialog_.model().keyField();
    // When a blank key keeps the record, the key must be empty as it stands; otherwise it is
    // tested after rtrimNullStr.
    if ((dialog_.model().blankKeyKeepsRecord() ? key : rtrimNullStr(key)).empty()) {
        // VFO rows keep their record on a blank key; other rows are marked unused and written as
        // unused.
        if (!isAlwaysInUse(listType_, r)) {
            withListRecord(*ctx_.working, listType_, index, [](auto& record) { setInUse(record, 0); });
            dialog_.model().writeUnused(*ctx_.working, index);
        }
    } else if (!storeFields(index)) {
        return;
    }
    // Upkeep and refills run for a blanked record as well as a stored one.
    upkeep(*ctx_.working, listType_, r, oldInUse, oldCallType).forEach([this](int t) { grids_.reShowGridData(t); });

    // Ok closes without repainting; openRow repaints the row once the dialog has ended.
    if (move == StoreMove::Ok) {
        dialog_.close();
        return;
    }
    grids_.reShowGridRow(listType_, r);
    const int next = move == StoreMove::Prev ? r - 1 : r + 1;
    // Outside 1..dataRows the row stays, and the same record is reloaded.
    if (next >= 1 && next <= gridLayout(listType_).dataRows)
        ctx_.editState.editListRow[static_cast<std::size_t>(listType_)] = next;
    load();
}

LoneRecordSession::LoneRecordSession(const DataSet& data, RecordDialog& dialog, RecordPosition position,
                                     std::function<void()> commit)
    : data_(data), dialog_(dialog), position_(std::move(position)), commit_(std::move(commit))
{
    // A lone record has no neighbours to step to.
    position_.prevEnabled = false;
    position_.nextEnabled = false;
    position_.stepButtons = false;
}

void LoneRecordSession::run()
{
    dialog_.model().load(data_, position_);
    dialog_.exec(*this);
}

void LoneRecordSession::store(StoreMove move)
{
    // No checks run here; the commit callback decides what the edit does.
    dialog_.model().finishEditing(move);
    commit_();
    dialog_.close();
}

RecordEditors::RecordEditors(ProgramContext& ctx, UserInterface& ui, GridView& grids)
    : ctx_(ctx), ui_(ui), grids_(grids)
{
}

void RecordEditors::setEditor(int listType, Factory factory)
{
    // Invalid list types and LtNone never get an editor.
    if (isValidListType(listType) && listType != LtNone)
        factories_[static_cast<std::size_t>(listType)] = std::move(factory);
}

bool RecordEditors::hasEditor(int listType) const
{
    return isValidListType(listType) && factories_[static_cast<std::size_t>(listType)] != nullptr;
}

void RecordEditors::openRow(int listType, int row)
{
    if (!isValidListType(listType))
        return;
    // The row is stored and repainted even when the list has no editor.
    ctx_.editState.editListRow[static_cast<std::size_t>(listType)] = row;
    if (hasEditor(listType)) {
        std::unique_ptr<RecordDialog> dialog = factories_[static_cast<std::size_t>(listType)]();
        RecordEditSession session(ctx_, ui_, grids_, *dialog, listType);
        session.run();
    }
    // Repaints the row the session ended on, which after Prev or Next differs from the row opened.
    grids_.reShowGridRow(listType, ctx_.editState.editListRow[static_cast<std::size_t>(listType)]);
}

} // namespace qm
