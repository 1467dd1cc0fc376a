/*
 * Builds the main window's page tree from the Pages table and maps a clicked node's key back to an
 * action. pageTreeNodes adds the root and three group nodes, then each page whose existence rule
 * passes. The received-contact page is followed by one child per contact page. pageActionOfKey
 * parses the digits after the key's first character. Keys longer than three characters are read as
 * a two-digit list type and a page number; shorter ones are looked up by number in Pages. Both
 * functions read the same table, so any page listed there is both shown and clickable.
 */
#include "app/page_tree.h"

#include "app/product.h"
#include "codeplug/list_type.h"
#include "platform/number_text.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <charconv>
#include <optional>

namespace qm {
namespace {

// Decides whether a page's node is added, checked against its caption text and the APRS switch.
enum class Exists {
    Always,         // a list page: shown even without a caption
    WithText,       // a settings page the language file names
    WithTextAndAprs // an APRS page: named, and the "APRS" switch on
};

struct PageEntry {
    int number;             // the page's key is "N" and this number
    std::string_view parent;
    LangKey caption;
    Exists exists;
    PageAction click;
};

constexpr PageAction list(int listType) { return {PageAction::ShowList, listType, 0, {}}; }
constexpr PageAction run(std::string_view command) { return {PageAction::RunCommand, 0, 0, command}; }
constexpr PageAction none() { return {}; }

using enum Exists;

// The pages in the order the tree adds them.
constexpr PageEntry Pages[] = {
    {0, "NP", langKey(12000), Always, list(LtChannels)},
    {1, "ND", langKey(12001), Always, list(LtRadioIds)},
    {2, "NP", langKey(12002), Always, list(LtZones)},
    {3, "NP", langKey(12003), Always, list(LtScanLists)},
    {4, "NA", langKey(12004), Always, list(LtAddressBook)},
    {5, "ND", langKey(12005), Always, list(LtContacts)},
    {6, "NP", langKey(12006), Always, list(LtRoamZones)},
    {12, "ND", langKey(12012), Always, list(LtSms4)},
    {13, "NP", langKey(12013), Always, list(LtFmChannels)},
    {15, "ND", langKey(12015), Always, list(LtGroupLists)},
    {32, "ND", langKey(12032), Always, list(LtCodePairs)},
    {16, "ND", langKey(12016), Always, list(LtAesKeys)},
    {8, "ND", langKey(12008), Always, list(LtArc4Keys)},
    {17, "ND", langKey(12017), Always, list(LtRxContacts)},
    {18, "NP", langKey(12018), Always, list(LtAutoRepOffsets)},
    {19, "NP", langKey(12019), Always, list(LtRoamChannels)},
    {20, "NP", langKey(12020), WithText, run("Frm_Normal")},  // model, version and band
    {21, "NP", langKey(12021), WithText, run("Frm_Opt")},     // optional settings
    {22, "NA", langKey(12022), WithText, run("Frm5Tone")},
    {23, "NA", langKey(12023), WithText, run("Frm2Tone")},
    {24, "NA", langKey(12024), WithText, run("FrmDTMF")},
    {26, "NP", langKey(12026), WithText, run("FrmAlert")},
    {27, "NP", langKey(12027), WithText, run("MnuEMg")},  // the radio-information command
    {28, "NP", langKey(12028), WithText, run("Frm_OneKey")},
    {29, "NP", langKey(12029), WithTextAndAprs, run("Frm_APRS")},
    {30, "ND", langKey(12030), WithText, run("Frm_Friend")},
    {31, "ND", langKey(12031), WithText, run("Frm_TxAlias")},
    {33, "NP", langKey(12033), WithTextAndAprs, list(LtPositionZones)},
    {34, "ND", langKey(12034), WithText, none()},
    {35, "ND", langKey(12035), WithText, none()},
    {36, "ND", langKey(12036), WithText, none()},
    {37, "ND", langKey(12037), WithText, none()},
    {38, "ND", langKey(12038), WithText, none()},
    {39, "ND", langKey(12039), WithText, none()},
};

// This page's node gets the contact-page children, and its number is also written into every
// contact-page key.
constexpr int RxContactPageNumber = 17;

std::string pageKey(int number) { return "N" + std::to_string(number); }
// Page 3 gives "C173", which pageActionOfKey reads back as list type 17, page 3.
std::string contactPageKey(int page) { return "C17" + std::to_string(page); }

// "1---20000" for page 0.
std::u16string contactPageCaption(int page)
{
    // Page p spans rows p*RxContactPageRows+1 to (p+1)*RxContactPageRows, so page 1 reads
    // "20001---40000".
    return decimalText(page * RxContactPageRows + 1) + u"---" + decimalText((page + 1) * RxContactPageRows);
}

// A whole unsigned decimal number.
std::optional<int> number(std::string_view s)
{
    int n = 0;
    // from_chars takes no leading spaces or plus sign, and reports an overflowing value as an
    // error.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The end test rejects trailing characters such as "5a", and the sign test rejects "-5", which
    // from_chars accepts.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || n < 0)
        return std::nullopt;
    return n;
}

} // namespace

std::vector<PageNode> pageTreeNodes(const ProgramContext& ctx)
{
    // The general group starts expanded; the digital and analog groups start collapsed.
    std::vector<PageNode> nodes{
        {"NR", "", std::u16string(ProductName), true},
        {"NP", "NR", getLangText(ctx, langKey(13000)), true},
        {"ND", "NR", getLangText(ctx, langKey(13001)), false},
        {"NA", "NR", getLangText(ctx, langKey(13002)), false},
    };
    const bool aprsOn = ctx.settings.extendedOptions[ExtAprs] != 0;
    for (const PageEntry& page : Pages) {
        std::u16string caption = getLangText(ctx, page.caption);
        // List pages stay even with an empty caption. Other pages need a caption, and APRS pages
        // need the switch as well.
        if ((page.exists != Always && caption.empty()) || (page.exists == WithTextAndAprs && !aprsOn))
            continue;
        // Only the received-contact node is expanded; its page children are not.
        const bool contactPages = page.number == RxContactPageNumber;
        nodes.push_back({pageKey(page.number), std::string(page.parent), std::move(caption), contactPages});
        if (contactPages) {
            for (int p = 0; p < RxContactPageCount; ++p)
                nodes.push_back({contactPageKey(p), pageKey(page.number), contactPageCaption(p), false});
        }
    }
    return nodes;
}

PageAction pageActionOfKey(std::string_view key)
{
    if (key.empty())
        return none();
    // The first character is dropped whatever it is, so "N5" gives 5 and the "C" of a contact-page
    // key is skipped the same way.
    std::string_view s = key.substr(1);
    // Any key over three characters takes this branch: "C179" gives list type 17, page 9.
    if (s.size() > 2) {
        // A page of the received contacts: the list type, then the page.
        auto type = number(s.substr(0, 2));
        auto page = number(s.substr(2));
        if (!type || !page)
            return none();
        return {PageAction::ShowContactPage, *type, *page, {}};
    }
    auto n = number(s);
    if (!n)
        return none();
    // An unknown number, such as 7 or 9, matches no entry and does nothing.
    for (const PageEntry& page : Pages) {
        if (page.number == *n)
            return page.click;
    }
    return none();
}

} // namespace qm
