#pragma once
// The digital contact dialog's model: one record of the digital contacts
// (list type 5) or of the received contacts (list type 17), edited in a
// working copy through the controls of contact_controls.h.
//
// The call type decides the ring choices (private call: none, ring, online
// alert; group and all call: none, online alert, the list locked for all
// call) and the ID: all call holds the all-call ID 16,777,215 in a locked
// box, when no other contact of the list holds it; otherwise the call type
// falls back to group call. A contact showing 16,777,215 with another call
// type keeps it on opening; storing it makes it the all-call contact when
// the ID is free and is refused (the ID is in use) when it is not.
//
// The five optional boxes are hidden for the digital contacts by the
// contact column switches, and still shown and stored. An unused row shows
// the list's first free default name, with group call for the digital
// contacts and private call for the received ones.

#include "editors/contacts/contact_controls.h"
#include "editors/contacts/id_text.h"
#include "editors/contacts/opening_names.h"
#include "program/program_lang_texts.h"
#include "program/record_dialog.h"

#include <vector>

namespace qm {

struct ProgramContext;

inline constexpr std::int32_t AllCallId = MaxRadioId;

class ContactEditor final : public RecordModel {
public:
    explicit ContactEditor(ProgramContext& ctx);

    std::u16string keyField() const override;
    std::optional<Refusal> keepCheck(const DataSet& data, int recordIndex) const override;
    std::optional<Refusal> ownCheck(const DataSet& data, int recordIndex) override;
    int nameBox() const override { return ContactNameBox; }
    int numberBox() const override { return ContactIdBox; }
    void writeFields(DataSet& data, int recordIndex) override;

    void choose(int control, int index) override;
    void editText(int control, std::u16string_view text) override;

    const ContactData& working() const { return edit_; }

protected:
    void show(const DataSet& data, const RecordPosition& position) override;
    void boxLeft(int control) override;
    void beforeStore(StoreMove move) override;

private:
    void showRecord();
    // The call type's rules, as a choice of the call type runs them.
    void callTypeRule();
    // The ring list for the call type, on the stored ring value; friendMark
    // names the private call's online alert as a friend's.
    void fillRings(int callType, bool friendMark);
    // The ID box's leave rule; at the store, a taken all-call ID stays for
    // the check to refuse.
    void idRule(bool storing);
    bool allCallFree() const;
    int callType() const { return std::max(form_[ContactCallTypeChoice].index, 0); }

    ProgramContext& ctx_;
    ProgramLangTexts texts_;
    const DataSet* data_ = nullptr;
    int listType_ = 0;
    int index_ = -1;
    ContactData edit_{};
    std::vector<int> ringValues_;  // the ring value of each row of the ring list
    bool loading_ = false;
    OpeningNames names_;
};

} // namespace qm
