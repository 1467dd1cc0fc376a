#pragma once
// What the DTMF window edits, without the window: a working copy of the
// DTMF block, the texts of its 20 code boxes and of the own-ID box, the
// rows and choice of its ten choice lists, and its two ticks. Opening
// shows the copy; every correction of a stored value (a value no entry
// shows, a letter own ID) touches only the copy, so closing without OK
// leaves the block exactly as it was. OK stores the controls into the copy
// and gives it back for the working data set.
//
// Each choice list is a row of a table: its items, the entry a stored value
// selects (position = value - offset, or the fallback when no entry is
// there) and the value an entry stores (position + offset, the first
// entry's own value where it has one).

#include "editors/signalling/dtmf_codes.h"

#include "codeplug/data_set.h"
#include "codeplug/grid_refills.h"
#include "common/language_keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class LangTexts;

enum class DtmfChoice : int {
    Speed,        // DTMF transmitting time
    InterCode,    // interval character
    GroupCode,
    UncodeAck,    // decoding response
    EncodeDelay,  // first digit time
    PreTime,
    AutoReset,    // auto reset time
    TimeLapse,    // time lapse after encode
    PauseTime,    // PTT ID pause time, up to the auto reset time
    DCodePause,
};
inline constexpr int DtmfChoiceCount = 10;

struct DtmfChoiceSpec {
    int control;                    // element of the window's choice list array
    LangKey caption;
    std::u16string_view helpTag;
    std::int16_t DTMFData::*field;
    int offset;                     // stored value = position + offset
    int fallback;                   // the position of a value no entry shows
    std::optional<int> firstValue;  // what the first entry stores, when not its position + offset
};

const DtmfChoiceSpec& dtmfChoiceSpec(DtmfChoice choice);

// The entries of a choice list; the pause times run from 5 up to autoReset.
std::vector<std::u16string> dtmfChoiceItems(DtmfChoice choice, const LangTexts& texts, int autoReset);

class DtmfModel {
public:
    DtmfModel(const DTMFData& stored, const LangTexts& texts);

    const std::vector<std::u16string>& items(DtmfChoice choice) const { return state(choice).items; }
    // -1 when no entry is chosen.
    int chosen(DtmfChoice choice) const { return state(choice).chosen; }
    std::u16string chosenText(DtmfChoice choice) const;
    // The user's choice, with its follow-up: a new interval character
    // moves into the special codes; a new auto reset time rebuilds the
    // pause times, keeping the pause chosen while the list still holds it.
    void choose(DtmfChoice choice, int position);

    const CodeTexts& codes() const { return codes_; }
    // False, and nothing changes, when the box's rule refuses the text.
    bool setCode(int box, std::u16string text);
    const std::u16string& ownId() const { return ownId_; }
    bool setOwnId(std::u16string text);
    // Leaving the own-ID box: "0" appended up to three digits, then the
    // special codes take the own ID.
    void leaveOwnId();

    bool sideTone() const { return sideTone_; }
    void setSideTone(bool on) { sideTone_ = on; }
    bool pttId() const { return pttId_; }
    void setPttId(bool on) { pttId_ = on; }

    // The code box that last had the focus (0 until one has).
    int currentBox() const { return currentBox_; }
    void focusCode(int box);
    // The special-code dialog serves the encode IDs and the PTT ID codes.
    bool takesSpecialCode() const { return currentBox_ < FollowingBoxes; }
    // Its OK: the current box's whole text becomes the composed code.
    void putSpecialCode(std::u16string_view called);

    // OK is refused while the remote kill code is set and equals the stun code.
    bool killEqualsStun() const;
    // The copy with every control stored into it.
    DTMFData committed() const;
    // OK: the copy into the working data set, then the references into the
    // signalling lists repaired.
    GridRefills commit(DataSet& d) const;

private:
    struct ChoiceState {
        std::vector<std::u16string> items;
        int chosen = -1;
    };
    ChoiceState& state(DtmfChoice c) { return choices_[static_cast<std::size_t>(c)]; }
    const ChoiceState& state(DtmfChoice c) const { return choices_[static_cast<std::size_t>(c)]; }
    void show(DtmfChoice choice);
    int storedValue(DtmfChoice choice) const;
    void rebuildPauseTimes();

    const LangTexts& texts_;
    DTMFData copy_;
    std::array<ChoiceState, DtmfChoiceCount> choices_;
    CodeTexts codes_;
    std::u16string ownId_;
    bool sideTone_ = false;
    bool pttId_ = false;
    int currentBox_ = 0;
};

} // namespace qm
