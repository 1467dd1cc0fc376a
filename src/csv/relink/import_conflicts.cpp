/*
 * Checks each cell of an import line against per-kind indexes of the run's import copy before the
 * cell is stored. checkLine passes every cell to check, which finds the cell's CheckedColumns
 * entry and gets the kind's Table through table(). table() rebuilds the whole Table when the run's
 * clearing counter for the kind has changed; otherwise it re-reads only the record the previous
 * line filled. On a duplicate name, askDuplicateName asks the user once per run and keeps the
 * answer in run_.answers. uniqueName then renames the cell through nextAttempt, and the Table's
 * takenUpTo remembers the numbers already found taken.
 */
#include "csv/relink/import_conflicts.h"

#include "codeplug/fixed_text.h"
#include "codeplug/text_cleanup.h"
#include "common/user_interface.h"
#include "csv/columns.h"
#include "csv/relink/list_indexes.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <optional>

namespace qm::csv {
namespace {

// Conflict codes 1 and 2: duplicate ID, duplicate name.
constexpr auto ConflictTexts = langKeyList(99007, 2);
constexpr auto RecordMark = langKey(99012);
constexpr auto GoOnQuestion = langKey(99010);
constexpr auto RenameQuestion = langKey(99009);
// The byte limit, in the system code page, that nextAttempt shortens a renamed name toward.
constexpr int UniqueNameMaxBytes = 16;

// The checked cells: a name column of a kind, or the contacts' ID column.
struct CheckedColumn {
    int kind;
    std::int16_t columnId;
    ConflictCode code;
    // When set, the column is not checked at all in a run with the same-name option.
    bool skippedWithSameName;
};
// At most one entry matches a kind and column, so check may keep the last match it sees.
constexpr CheckedColumn CheckedColumns[] = {
    {KindChannels, 1, DuplicateName, true}, {KindRadioIds, 2, DuplicateName, false},
    {KindZones, 1, DuplicateName, false},   {KindScanLists, 1, DuplicateName, false},
    {KindContacts, 1, DuplicateId, false},  {KindContacts, 3, DuplicateName, true},
};

// The records of a kind whose names are checked.
int recordCount(int kind)
{
    // Kinds not listed give 0, which makes table() build an empty Table for them.
    switch (kind) {
    case KindChannels: return ChannelCount;
    case KindRadioIds: return RadioIdCount;
    case KindZones: return ZoneCount;
    case KindScanLists: return ScanListCount;
    case KindContacts: return ContactCount;
    default: return 0;
    }
}

struct RecordName {
    bool used = false;
    std::u16string_view name;
    std::int32_t id = 0;
};

// Holds views into the copy's fields. refresh copies the name into the Table's own strings before
// the copy can change. The ID is filled only for contacts and stays 0 for the other kinds.
RecordName recordName(const DataSet& d, int kind, int i)
{
    auto of = [](const auto& record, const auto& field) {
        return RecordName{inUse(record.Valid), rtrimNullView(field.raw())};
    };
    switch (kind) {
    case KindChannels: return of(d.Channels[i], d.Channels[i].Name);
    case KindRadioIds: return of(d.RadioIDs[i], d.RadioIDs[i].Name);
    case KindZones: return of(d.Zones[i], d.Zones[i].ZoneName);
    case KindScanLists: return of(d.ScanLists[i], d.ScanLists[i].Name);
    case KindContacts: {
        RecordName r = of(d.Contacts[i], d.Contacts[i].Name);
        r.id = d.Contacts[i].Code;
        return r;
    }
    default: return {};
    }
}

// The whole 32-bit number a numeric cell gives; nothing for another text
// or a number outside 32 bits.
std::optional<std::int32_t> cellId(std::u16string_view text)
{
    std::optional<double> value = parseNumber(text);
    return value ? toInt32(*value) : std::nullopt;
}

} // namespace

// code selects ConflictTexts[code - 1], so only 1 and 2 have a text. record is already 1-based,
// while earlier is a 0-based index and is printed plus one. For example, record 5 clashing with
// index 2 prints "(No.5,No.3)". A kind without a list table leaves the caption out.
std::u16string getConflictEntryText(const LangTexts& texts, int code, int kind, std::int32_t record, int earlier,
                                    std::u16string_view name)
{
    const std::u16string mark = texts.text(RecordMark);
    std::u16string text = texts.text(ConflictTexts.at(code - 1)) + u",";
    if (const ListTable* table = findListTable(kind))
        text += texts.text(table->caption);
    text += u":";
    text += name;
    text += u"(" + mark + decimalText(record) + u"," + mark + decimalText(earlier + 1) + u")";
    return text;
}

// KeepOrRename and DuplicateName both give the duplicate-name text, a CRLF, then their question.
// Any other code gives the duplicate-ID text alone.
std::u16string getConflictMessage(const LangTexts& texts, int code)
{
    const std::u16string duplicate = texts.text(ConflictTexts.at(DuplicateName - 1));
    switch (code) {
    case KeepOrRename: return duplicate + u"\r\n" + texts.text(RenameQuestion);
    case DuplicateName: return duplicate + u"\r\n" + texts.text(GoOnQuestion);
    default: return texts.text(ConflictTexts.at(DuplicateId - 1));
    }
}

// Built on first use. A fresh Table has clearing -1, so any other clearing value of the run forces
// a full rebuild from the copy.
ImportConflictCheck::Table& ImportConflictCheck::table(int kind)
{
    Table& t = tables_[kind];
    const int clearing = run_.clearings[static_cast<std::size_t>(kind)];
    if (t.clearing != clearing) {
        const int n = recordCount(kind);
        t = Table{};
        t.clearing = clearing;
        t.names.resize(static_cast<std::size_t>(n));
        t.used.assign(static_cast<std::size_t>(n), false);
        t.ids.assign(static_cast<std::size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            refresh(kind, t, i);
    } else if (t.pending >= 0) {
        refresh(kind, t, t.pending);
    }
    t.pending = -1;
    return t;
}

// Brings the record's entries in step with the copy.
void ImportConflictCheck::refresh(int kind, Table& t, int index)
{
    const auto i = static_cast<std::size_t>(index);
    const RecordName now = recordName(run_.copies(), kind, index);
    // Skips all index work when the record still matches its entries.
    if (t.used[i] == now.used && t.names[i] == now.name && t.ids[i] == now.id)
        return;
    if (t.used[i]) {
        // Erasing through operator[] leaves an empty set under a key that had no holder. This is
        // why the lookups treat an empty set as "no holder".
        t.byName[t.names[i]].erase(index);
        t.byId[t.ids[i]].erase(index);
        // A name given back may be free again; a record that only gains
        // its other cells keeps its name, and the numbers found taken stay.
        if (!now.used || now.name != t.names[i])
            t.takenUpTo.clear();
    }
    t.used[i] = now.used;
    t.names[i] = now.name;
    t.ids[i] = now.id;
    if (now.used) {
        // Only records in use are indexed, and IDs only for contacts.
        t.byName[t.names[i]].insert(index);
        if (kind == KindContacts)
            t.byId[now.id].insert(index);
    }
}

int ImportConflictCheck::check(int kind, std::int32_t record, std::int16_t columnId, std::u16string_view cell)
{
    const CheckedColumn* checked = nullptr;
    for (const CheckedColumn& c : CheckedColumns) {
        if (c.kind == kind && c.columnId == columnId)
            checked = &c;
    }
    if (!checked || (checked->skippedWithSameName && run_.sameName))
        return NoConflict;
    // The cell is compared after trimNullStr, so surrounding blanks and NULs in the file do not
    // hide a duplicate.
    const std::u16string text = trimNullStr(cell);
    Table& t = table(kind);
    const std::set<int>* holders = nullptr;
    if (checked->code == DuplicateName) {
        auto it = t.byName.find(text);
        holders = it == t.byName.end() ? nullptr : &it->second;
    } else if (std::optional<std::int32_t> id = cellId(text)) {
        auto it = t.byId.find(*id);
        holders = it == t.byId.end() ? nullptr : &it->second;
    }
    if (!holders || holders->empty())
        return NoConflict;
    // The list stops growing at MaxImportConflicts entries, but the conflict code is still
    // returned, so the questions and the stop still happen.
    if (run_.conflicts.size() < MaxImportConflicts)
        run_.conflicts.push_back(getConflictEntryText(run_.texts, checked->code, kind, record, *holders->begin(), text));
    return checked->code;
}

bool ImportConflictCheck::isNameFree(int kind, std::u16string_view name)
{
    Table& t = table(kind);
    auto it = t.byName.find(std::u16string(name));
    return it == t.byName.end() || it->second.empty();
}

// Steps the numbering to its next attempt: the number after the
// attempt's last digits (a digit added first where there is none), the
// first character dropped while the attempt is over the byte limit.
void ImportConflictCheck::nextAttempt(Numbering& n, int codePage)
{
    std::u16string& s = n.attempt;
    const std::u16string fill = n.digits == 1 ? u"1" : u"0";
    if (s.size() < n.digits)
        s += fill;
    // Appends a fill digit when the attempt does not end in digits.width digits. For example, with
    // digits 1 and number 1, "Base" becomes "Base1" and stays "Base1", while "Ch7" keeps its "7"
    // and becomes "Ch1". With digits 2 and number 10, "Base9" ends in "e9", gets a "0", and
    // becomes "Base10".
    if (!isNumeric(std::u16string_view(s).substr(s.size() - std::min(s.size(), n.digits))))
        s += fill;
    // Drops only one leading character per call, so a long name shrinks one character per attempt.
    if (isOverByteLen(s, UniqueNameMaxBytes, codePage))
        s.erase(0, 1);
    // Removes the last digits.width characters, which now are always digits, and puts the number
    // in their place.
    s.resize(s.size() - std::min(s.size(), n.digits));
    s += decimalText(n.number);
}

std::u16string ImportConflictCheck::uniqueName(int kind, std::u16string_view name)
{
    const int codePage = run_.context.ansiCodePage;
    Table& t = table(kind);
    // The name is right-trimmed with rtrimNullStr before numbering starts, from number 1 at width
    // 1.
    Numbering n{rtrimNullStr(name)};
    nextAttempt(n, codePage);
    for (;;) {
        // An attempt within the byte limit keeps its stem for every number
        // of the same width: the numbers an earlier search found taken
        // there are skipped.
        std::int64_t* known = nullptr;
        if (!isOverByteLen(n.attempt, UniqueNameMaxBytes, codePage)) {
            const std::u16string stem = n.attempt.substr(0, n.attempt.size() - n.digits);
            // The key joins stem and width with IndexKey parts, so stem "A" at width 1 and at
            // width 2 keep separate counts.
            known = &t.takenUpTo[IndexKey(stem).with(static_cast<std::int64_t>(n.digits)).text()];
            // The largest number of the current width, for example 99 for width 2. Capping the
            // jump here keeps the stem unchanged. If 99 is taken too, the next step widens to 100.
            const std::int64_t widest = std::stoll(std::string(n.digits, '9'));
            if (*known > n.number) {
                n.number = std::min(*known, widest);
                n.attempt = stem + decimalText(n.number);
            }
        }
        if (isNameFree(kind, n.attempt))
            return n.attempt;
        // Records that every number below number + 1 is taken for this stem and width, so a later
        // duplicate of the same name starts there.
        if (known)
            *known = std::max(*known, n.number + 1);
        ++n.number;
        // The width grows when the number gains a digit, for example 9 to 10. The next attempt
        // then replaces two digits.
        if (decimalText(n.number).size() > n.digits)
            ++n.digits;
        nextAttempt(n, codePage);
    }
}

bool ImportConflictCheck::askDuplicateName()
{
    ConflictAnswers& answers = run_.answers;
    // Asked only once per run. Later duplicates reuse duplicateChoice without asking again.
    if (!answers.duplicateAsked) {
        answers.duplicateAsked = true;
        if (run_.ui.message(getConflictMessage(run_.texts, DuplicateName), Buttons::YesNo, Icon::Question) !=
            Answer::Yes)
            return false;
        const bool rename =
            run_.ui.message(getConflictMessage(run_.texts, KeepOrRename), Buttons::YesNo, Icon::Question) ==
            Answer::Yes;
        // 1 means rename each duplicate, 2 means keep it as given.
        answers.duplicateChoice = rename ? 1 : 2;
    }
    return true;
}

bool ImportConflictCheck::checkLine(LineToStore& line)
{
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const int code = check(line.kind, line.record, line.columnIds[i], line.cells[i]);
        // A duplicate contact ID always stops the run, after the warning and with
        // stopConflictShown set.
        if (code == DuplicateId) {
            run_.ui.message(getConflictMessage(run_.texts, DuplicateId), Buttons::Ok, Icon::Warning);
            run_.answers.stopConflictShown = true;
            return false;
        }
        if (code == DuplicateName) {
            if (!askDuplicateName())
                return false;
            if (run_.answers.duplicateChoice == 1)
                line.cells[i] = uniqueName(line.kind, line.cells[i]);
        }
    }
    // record is 1-based. Records out of the kind's range are not marked, and the next table() call
    // re-reads the marked record.
    if (line.record >= 1 && line.record <= recordCount(line.kind))
        tables_[line.kind].pending = line.record - 1;
    return true;
}

bool checkImportLine(ImportRun& run, LineToStore& line)
{
    // Created with the run's first checked line and kept in the run, so its tables and answers
    // last for the whole run.
    if (!run.conflictCheck)
        run.conflictCheck = std::make_unique<ImportConflictCheck>(run);
    return run.conflictCheck->checkLine(line);
}

} // namespace qm::csv
