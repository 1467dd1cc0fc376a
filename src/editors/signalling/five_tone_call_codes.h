#pragma once
// The special call dialog of the 5-tone window without the window: it
// composes one special 5-tone code and hands it to the 5-tone window (its
// host), which opens it from three buttons and commits the code on its own
// OK. Three kinds of code:
//   data     "E1" + ID + "E" + the message as hexadecimal character codes
//   "ANI"    ID + optional separator + the radio's own 5-tone ID
//   "PTTID"  "E6" + the radio's own 5-tone ID
// An encode list entry stores the own ID as the word "SelfID"; the PTT ID
// start and end codes take the own ID itself. Every code is stored with its
// repeated digits compressed (compressRepeatE).
//
// Each opening starts afresh: ID boxes "12345", an empty message, the data
// kind, the stored separator, the entry of the host's current grid row.

#include "editors/signalling/signalling_boxes.h"

#include "common/language_keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;
struct Tone5Data;

// Where the composed code goes.
enum class SpecialCallTarget : int {
    EncodeEntry = 0,  // an entry 1..100 of the encode list, chosen in the dialog
    PttIdStart = 1,   // the PTT ID start code box
    PttIdEnd = 2,     // the PTT ID end code box
};

enum class SpecialCallKind : int { Data = 0, Ani = 1, PttId = 2 };
inline constexpr int SpecialCallKindCount = 3;

// What the 5-tone window gives the dialog. It commits an open cell edit of
// its encode list before it opens the dialog for an entry.
class SpecialCallHost {
public:
    virtual ~SpecialCallHost() = default;
    // The window's working copy of the 5-tone block.
    virtual Tone5Data& workingTone5() = 0;
    // The text of the own-ID box as it stands.
    virtual std::u16string selfId() const = 0;
    // The encode list's current row, 1..100; 0 when none.
    virtual int currentEncodeRow() const = 0;
    // The PTT ID start or end code box takes the code.
    virtual void setPttIdCode(SpecialCallTarget target, std::u16string_view code) = 0;
    // The encode list grid shows the entry's new code: the kind's name in
    // the marker column, the readable code next to it.
    virtual void showSpecialEntry(int entry, std::u16string_view kindName, std::u16string_view shownCode) = 0;
};

// The two ID boxes: 0 the data ID, 1 the ANI ID.
inline constexpr int DataIdBox = 0;
inline constexpr int AniIdBox = 1;

// Why OK left the dialog open: the message to show and the ID box that
// takes the focus.
struct SpecialCallRefusal {
    std::u16string message;
    int idBox;
};

// The encode list entry's code field holds this many characters.
inline constexpr int SpecialCodeCapacity = 40;
// An ID needs at least this many characters.
inline constexpr int SpecialIdMinLength = 5;

// The stored form of a code: repeats compressed; for an encode list entry
// the own ID is the word "SelfID".
std::u16string composeSpecialCode(SpecialCallKind kind, SpecialCallTarget target, std::u16string_view id,
                                  std::u16string_view separator, std::u16string_view message,
                                  std::u16string_view selfId);
// The message as hexadecimal character codes, two digits each ("DD" ->
// "4444").
std::u16string messageHex(std::u16string_view message);

class SpecialCallModel {
public:
    SpecialCallModel(SpecialCallHost& host, SpecialCallTarget target, const LangTexts& texts);

    SpecialCallTarget target() const { return target_; }
    // The caption of the first list: the entry number, or the PTT ID code
    // the dialog composes (whose list is hidden).
    LangKey targetCaption() const;
    bool showsEntryList() const { return target_ == SpecialCallTarget::EncodeEntry; }

    // The entry numbers "1".."100".
    const std::vector<std::u16string>& entries() const { return entries_; }
    int chosenEntry() const { return entry_; }  // position in entries()
    void chooseEntry(int position);

    const std::vector<std::u16string>& kinds() const { return kinds_; }
    SpecialCallKind kind() const { return kind_; }
    // A new kind brings the separator back to the stored one.
    void chooseKind(int position);

    const std::vector<std::u16string>& separators() const { return separators_; }
    int chosenSeparator() const { return separator_; }
    void chooseSeparator(int position);

    // The ID boxes take digits and "A" ("a" in capitals), at most as many
    // as the own ID has (any number when it has none); the message box
    // digits and capital letters, as many as the encode list entry holds
    // with an ID of the own ID's length (at most 16).
    const TextRule& idRule() const { return idRule_; }
    const TextRule& messageRule() const { return messageRule_; }
    const std::u16string& id(int box) const { return ids_[static_cast<std::size_t>(box)]; }
    // False, and nothing changes, when the box's rule refuses the text.
    bool setId(int box, std::u16string text);
    const std::u16string& message() const { return message_; }
    bool setMessage(std::u16string text);

    // Leaving an ID box: the message to show when the ID is too short.
    std::optional<std::u16string> leaveId(int box) const;

    // OK: stores the separator choice into the working copy, then, unless
    // the ID is refused, the code where the target names. Nothing: the
    // code is stored and the dialog closes.
    std::optional<SpecialCallRefusal> ok();

private:
    int storedSeparator() const;
    std::u16string chosenSeparatorText() const;
    void storeEntry(const std::u16string& code);

    SpecialCallHost& host_;
    SpecialCallTarget target_;
    const LangTexts& texts_;
    std::vector<std::u16string> entries_;
    std::vector<std::u16string> kinds_;
    std::vector<std::u16string> separators_;
    int entry_ = 0;
    SpecialCallKind kind_ = SpecialCallKind::Data;
    int separator_ = 0;
    TextRule idRule_;
    TextRule messageRule_;
    std::array<std::u16string, 2> ids_;
    std::u16string message_;
};

} // namespace qm
