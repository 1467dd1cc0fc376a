#pragma once
// Every user-interface text the program looks up: its section and number in
// the language files, listed once as data with its meaning. Code names a
// text with langKey(number) or a numbered set of texts with
// langKeyList(first, count); both are checked against this list when the
// program is compiled, so no lookup can name a text that the list lacks,
// and a test checks that english.ini holds every text of the list.
//
// A window that applies texts by the tags of its controls sets those tags
// with setLangTag (the main window's form_texts.h), which takes the same keys.

#include <cstdint>
#include <string_view>

namespace qm {

enum class LangSection { Other, Msg, Option };

constexpr std::string_view sectionName(LangSection section)
{
    switch (section) {
    case LangSection::Msg: return "MSG";
    case LangSection::Option: return "OPTION";
    case LangSection::Other: break;
    }
    return "OTHER";
}

struct LangKeyRange {
    LangSection section;
    std::int32_t first;
    std::int32_t last;
    // The language file decides by holding the text or not (page tree nodes
    // that appear only when their text exists).
    bool mayBeAbsent;
    std::string_view meaning;
};

namespace langkeys {
using enum LangSection;

inline constexpr LangKeyRange Catalogue[] = {
    // Menus of the main window: captions carry these numbers.
    {Other, 1000, 1006, false, "File menu: File, New, Open, Save, Save As, Print, Exit"},
    {Other, 1010, 1011, false, "hidden Edit menu: Edit, Channel"},
    {Other, 1020, 1029, false, "View menu: View, options, radio, DTMF, 2-tone, 5-tone, tool bar, status bar, "
                               "radio information, quick help"},
    {Other, 1030, 1033, false, "Settings menu: Settings, COM port, language, initialization"},
    {Other, 1040, 1044, false, "Program menu: Program, read, write, read reset, write reset"},
    {Other, 1050, 1053, false, "Help menu: Help, contents, about, production file"},
    {Other, 1060, 1061, false, "Model menu: Model, model information"},
    {Other, 1804, 1804, false, "hidden View entry: address book"},
    {Other, 2401, 2401, false, "hidden View entry: scan"},
    {Other, 2601, 2601, false, "hidden View entry: alert tones"},
    {Other, 5002, 5002, false, "hidden View entry: keys"},
    {Other, 8001, 8001, false, "hidden Edit entry: test data"},
    {Other, 10221, 10221, false, "hidden View entry: tone tips"},
    {Other, 29000, 29016, false, "Tools menu and its entries"},
    {Other, 29400, 29407, false, "list edit menu: List, copy, cut, paste, delete, insert, move up, move down"},

    // Dialog captions and buttons.
    {Other, 101, 101, false, "about box: OK button"},
    {Other, 1501, 1506, false, "language dialog: the five languages by their own names; 1503 its caption"},
    {Other, 2100, 2101, false, "about box: disclaimer, description"},
    {Other, 2200, 2200, false, "about box: version label"},
    {Other, 2300, 2302, false, "model and band dialog: caption, model list, band list"},
    {Other, 5052, 5052, false, "about box caption"},
    {Other, 29310, 29310, false, "option switches dialog caption"},
    {Other, 90000, 90002, false, "buttons OK, Cancel, Close"},
    {Other, 20000, 20000, false, "channel dialog caption"},
    {Other, 20100, 20100, false, "radio ID dialog caption"},
    {Other, 20200, 20200, false, "zone dialog caption"},
    {Other, 20300, 20300, false, "scan list dialog caption"},
    {Other, 20400, 20400, false, "address book dialog caption"},
    {Other, 20500, 20500, false, "digital contact dialog caption"},
    {Other, 20599, 20599, false, "received contact dialog caption"},
    {Other, 20600, 20600, false, "roaming zone dialog caption"},
    {Other, 20900, 20903, false, "SMS dialog captions, one per SMS list"},
    {Other, 21300, 21300, false, "FM channel dialog caption"},
    {Other, 21500, 21500, false, "receive group list dialog caption"},
    {Other, 21600, 21600, false, "AES key and code pair dialog caption"},
    {Other, 21800, 21800, false, "auto-repeater offset dialog caption"},
    {Other, 21900, 21900, false, "roaming channel dialog caption"},
    {Other, 22030, 22030, false, "position zone dialog caption"},

    // Messages.
    {Other, 2001, 2001, false, "frequency out of range"},
    {Other, 2002, 2002, false, "the COM port does not open"},
    {Other, 2012, 2012, false, "\"File\" in the main window caption"},
    {Other, 30602, 30602, false, "progress text while the list grids fill"},
    {Other, 99000, 99001, false, "name in use; number in use"},
    {Other, 99006, 99006, false, "the only group call contact cannot go"},
    {Other, 99013, 99013, false, "the same channel already exists"},
    {Other, 99022, 99024, false, "no data object chosen; repeater offset out of range; offset limited to 90 MHz"},
    {Other, 99101, 99101, false, "caption of the write progress window"},
    {Other, 99105, 99106, false, "confirm read from radio; confirm write to radio"},
    {Other, 99112, 99118, false, "new data question; unknown file; save question after the file name; open "
                                 "question; data file filter; band change question and its title"},
    {Other, 99121, 99121, false, "DCF file filter"},
    {Other, 99125, 99125, false, "an empty list stops the write (after the list's page name)"},
    {Msg, 9001, 9001, false, "save changed data before it is lost?"},

    // Radio transfers: port dialog, progress window, results, identification,
    // password prompt, basic information window.
    {Other, 1401, 1402, false, "port dialog: caption, port list label"},
    {Other, 2003, 2003, false, "the radio does not answer: retry?"},
    {Other, 2004, 2008, false, "read complete; write complete; read failed; write failed; radio information "
                               "read failed"},
    {Other, 3100, 3101, false, "password prompt: caption, prompt"},
    {Other, 30000, 30000, false, "basic information window caption"},
    {Other, 30010, 30012, false, "basic information window: model, band, version"},
    {Other, 99005, 99005, false, "the data could not be encoded: nothing written"},
    {Other, 99017, 99017, false, "communication error: the radio does not answer"},
    {Other, 99020, 99021, false, "progress status: reading, sorting the received contacts to write"},
    {Other, 99100, 99100, false, "caption of the read progress window"},
    {Other, 99104, 99104, false, "progress status: communicating with the radio"},
    {Other, 99107, 99107, false, "radio model not supported"},
    {Other, 99110, 99111, false, "radio version not supported; the radio's band differs from the data's"},

    // Values shown in the list grids and choice lists, by stored value.
    {Other, 2430, 2431, false, "off, on (scan list talk back); 2430 also no priority channel"},
    {Other, 10050, 10050, false, "tone kind none"},
    {Other, 10053, 10056, false, "channel types"},
    {Other, 10057, 10060, false, "transmit powers"},
    {Other, 10061, 10062, false, "bandwidths"},
    {Other, 10063, 10066, false, "optional signalling kinds"},
    {Other, 10320, 10320, false, "the selected channel as priority channel"},
    {Other, 10550, 10552, false, "call types in the contact grid"},
    {Other, 10553, 10554, false, "call alerts none and ring in the contact grid"},
    {Other, 10950, 10953, false, "SMS list 1: two states, two kinds"},
    {Other, 11050, 11053, false, "SMS list 2: two states, two kinds"},
    {Other, 11150, 11151, false, "SMS list 3: two kinds"},
    {Other, 11250, 11251, false, "SMS list 4: two kinds"},
    {Other, 11350, 11351, false, "FM channel scan off, on"},
    {Other, 11910, 11912, false, "time slots 1, 2 and free; 11912 also colour code 16 and above"},
    {Other, 20089, 20089, false, "none, first entry of name lists"},
    {Other, 20550, 20552, false, "call types private, group, all"},
    {Other, 20557, 20558, false, "call alert online; the same for a friend"},
    {Other, 22040, 22043, false, "hemispheres north, south, east, west"},
    {Other, 30304, 30304, false, "one-touch key name before a digit, * or #"},
    {Other, 39006, 39006, false, "off: no key, no offset"},
    {Other, 299978, 299979, false, "off, on (position zone)"},
    {Other, 2999734, 2999735, false, "length units feet, metres"},

    // Titles of the list grids: row number title, then one per column.
    {Other, 10000, 10011, false, "channel grid"},
    {Other, 10100, 10103, false, "radio ID grid"},
    {Other, 10200, 10206, false, "zone grid"},
    {Other, 10300, 10309, false, "scan list grid"},
    {Other, 10400, 10402, false, "address book grid"},
    {Other, 10500, 10509, false, "digital and received contact grids"},
    {Other, 10600, 10602, false, "roaming zone grid"},
    {Other, 10700, 10711, false, "position zone grid"},
    {Other, 10800, 10802, false, "ARC4 key grid"},
    {Other, 10900, 10904, false, "SMS list 1 grid"},
    {Other, 11000, 11004, false, "SMS list 2 grid"},
    {Other, 11100, 11104, false, "SMS list 3 grid"},
    {Other, 11200, 11204, false, "SMS list 4 grid (prepared SMS)"},
    {Other, 11300, 11302, false, "FM channel grid"},
    {Other, 11400, 11408, false, "grid of list type 14, which no page shows"},
    {Other, 11500, 11503, false, "receive group list grid"},
    {Other, 11600, 11602, false, "AES key and code pair grids"},
    {Other, 11800, 11801, false, "auto-repeater offset grid"},
    {Other, 11900, 11905, false, "roaming channel grid"},

    // Page tree: list pages by list type, settings pages from 12020 on, groups.
    {Other, 12000, 12006, false, "pages: channels, radio IDs, zones, scan lists, address book, digital contacts, "
                                 "roaming zones"},
    {Other, 12008, 12008, false, "page: ARC4 keys"},
    {Other, 12012, 12013, false, "pages: prepared SMS, FM channels"},
    {Other, 12015, 12024, false, "pages: receive groups, AES keys, received contacts, repeater offsets, roaming "
                                 "channels, model, options, 5-tone, 2-tone, DTMF"},
    {Other, 12026, 12033, false, "pages: alert tones, radio information, one-touch keys, APRS, friends, talker "
                                 "alias, code pairs, position zones"},
    {Other, 12034, 12039, true, "further pages, shown only when the language file names them"},
    {Other, 13000, 13002, false, "page groups: general, digital, analog"},

    // About box, mode, option switch, font and progress windows: texts
    // designed into the windows.
    {Other, 5053, 5055, false, "about box: show log button, system information button, communication log switch"},
    {Other, 5056, 5060, false, "system information box: title; system, kernel, processor, Qt version"},
    {Other, 29020, 29021, false, "mode dialog: caption, the name rule switch"},
    {Other, 29022, 29023, false, "font dialog: caption, label of the font list"},
    {Other, 29311, 29316, false, "option switches: GPS, Bluetooth, 500 hours record, APRS, analog APRS RX, zone "
                                 "hide select"},
    {Other, 30610, 30610, false, "caption of the progress window of local operations"},

    // CSV import conflicts: the conflict kinds (99006 + code), the
    // questions, the offer of the conflict list, the record number mark,
    // and the conflict window's caption and header.
    {Other, 99007, 99008, false, "import conflicts: duplicate ID, duplicate name"},
    {Other, 99009, 99010, false, "duplicate name questions: rename or keep; go on with the import"},
    {Other, 99011, 99012, false, "show the conflict list?; the record number mark"},
    {Other, 29210, 29211, false, "conflict window: caption, header"},

    // Older data files and the K212RXP export.
    {Other, 30600, 30600, false, "progress text while an older data file is read"},

    // CSV list files: the import and export windows, the list kinds'
    // captions, and the header and value texts of their columns. Texts
    // the columns share with the channel, zone, scan list, FM, position
    // zone, signalling and alert windows are listed with those windows.
    {Other, 29100, 29104, false, "import window: caption, list file button and question, import, close, list file filter"},
    {Other, 29105, 29106, false, "where a file error lies: \"line %1\", \"line %1, column %2\""},
    {Other, 29107, 29107, false, "a CSV or list file larger than any list (%1: the limit in MB): not imported"},
    {Other, 29108, 29108, false, "a CSV line longer than any list's line (%1: the limit in KB): the file not imported"},
    {Other, 29110, 29129, false, "CSV list kinds 0..19: channels .. APRS (captions and file names)"},
    {Other, 291100, 291102, false, "CSV list kinds 20..22: position zones, AES keys, ARC4 keys"},
    {Other, 29130, 29132, false, "export window: caption, list file button and question, export"},
    {Other, 30603, 30603, false, "progress text while CSV files are imported"},
    {Other, 99120, 99120, false, "the export file exists: replace it?"},
    {Other, 3102, 3102, false, "5-tone standard 15: user defined"},
    {Other, 11515, 11516, false, "group list file: extended header mark; member column stem"},
    {Other, 20045, 20045, false, "channel file header: encryption key"},
    {Other, 20085, 20087, false, "channel values: on; encryption kinds normal, enhanced"},
    {Other, 20553, 20554, false, "call alerts none, ring"},
    {Other, 29905, 29911, false, "APRS file headers: TX frequency, destination, own call sign, path, symbol table, "
                                 "map symbol, beacon text"},
    {Other, 29916, 29917, false, "APRS file headers: talk group, analog frequency"},
    {Other, 29931, 29938, false, "APRS file headers: TX delay .. fixed beacon"},
    {Other, 29943, 29948, false, "APRS file headers: destination SSID .. longitude side"},
    {Other, 29952, 29954, false, "APRS file headers: digital report attribute, roaming, repeater delay"},
    {Other, 2999715, 2999717, false, "APRS file headers of the call list: on/off, call sign, SSID"},
    {Other, 2999722, 2999730, false, "APRS file headers of the received packet filters"},
    {Other, 30310, 30312, false, "quick call file headers"},
    {Other, 30320, 30321, false, "state text file headers"},
    {Other, 30330, 30336, false, "one-touch key file headers"},
    {Other, 30350, 30362, false, "quick call and one-touch key values: none, systems, kinds, targets, call kinds"},
    {Other, 30370, 30384, false, "one-touch key menus 1..13, call kind 3, menu 14"},
    {Other, 99014, 99015, false, "\"RX frequency\", \"TX frequency\" after a channel header"},
    {Option, 60061, 60061, false, "5-tone file: standard"},
    {Option, 60079, 60080, false, "5-tone file: code, tone length"},
    {Option, 60305, 60305, false, "5-tone file: shown name"},

    // The APRS settings window (aprs/): captions, list entries and its message.
    {Other, 29900, 29902, false, "APRS settings: window caption, analog frame, digital frame"},
    {Other, 29912, 29915, false, "APRS settings: latitude and longitude minutes, decimal latitude, longitude"},
    {Other, 29925, 29927, false, "APRS settings: digital rows' number, report channel, time slot"},
    {Other, 29939, 29942, false, "APRS settings: latitude degrees, north/south, longitude degrees, east/west"},
    {Other, 29961, 29961, false, "APRS settings: analog repeater activation delay"},
    {Other, 29983, 29984, false, "APRS settings: sub-audio kinds CTCSS, DCS"},
    {Other, 29988, 29991, false, "APRS settings: north, south, east, west"},
    {Other, 29994, 29999, false, "APRS settings: call types private, group, all; slots 1, 2, the channel's"},
    {Other, 2999714, 2999714, false, "APRS settings: call-sign list number column"},
    {Other, 2999718, 2999721, false, "APRS settings: no SSID, altitude, display time limit, unlimited"},
    {Other, 2999731, 2999733, false, "APRS settings: report bandwidth and its two widths"},
    {Other, 99130, 99130, false, "APRS settings: the first talk group ID is not a number"},

    // The APRS records window (aprs/ui): captions, grid headers, buttons.
    {Other, 31000, 31026, false, "APRS records: window caption, tabs, buttons read .. quit, report columns, "
                                 "reports tab"},
    {Other, 31030, 31042, false, "APRS records: weather columns"},
    {Other, 31050, 31051, false, "APRS records: export button; the file was saved"},

    // The list transfers of the recording and APRS windows (radio/link):
    // status texts, the APRS read's success and the records it left out.
    {Other, 31060, 31064, false, "list transfers: communication failed, ID error, port not opened, read "
                                 "completed, read failed"},
    {Other, 31065, 31065, false, "list transfers: the radio is playing a recording"},
    {Other, 31066, 31067, false, "APRS read: success; records left out"},

    // The optional settings window (editors/options): its pages, captions,
    // choice texts, key functions and tone frames.
    {Other, 30050, 30079, false, "key functions 1 to 30; 20 to 25 are the hot keys, which also name the one-touch "
                                 "keys 1 to 6"},
    {Other, 30081, 30082, false, "options: SMS and call alert kinds"},
    {Other, 30085, 30092, false, "options: frequency display, main channel A and B, four tone burst frequencies"},
    {Other, 30100, 30115, false, "options: window caption, power-on text, password, APRS frequency, 12 frequency "
                                 "limits"},
    {Other, 30120, 30199, false, "options: captions of choices 0 to 79"},
    {Other, 39000, 39000, false, "options: frequency display mode"},
    {Other, 39002, 39005, false, "options: channel display mode, VFO, MEM, seconds after a number"},
    {Other, 39007, 39030, false, "options: on, tail elimination, shutdown times, languages, scan types, ms, "
                                 "monitor types, key lock, power-on interface, power save"},
    {Other, 39033, 39035, false, "options: VOX detection microphones"},
    {Other, 39038, 39046, false, "options: talk permit kinds, search scan, APRS update, backlight always on, "
                                 "digital monitor slots"},
    {Other, 39049, 39062, false, "options: voltage, repeater directions, monitor matches, minutes after a number, "
                                 "last caller, volume limit, call display, channel number display"},
    {Other, 39065, 39066, false, "options: metric, imperial units"},
    {Other, 39068, 39074, false, "options: standby backgrounds, SMS formats, key tone level, roaming start"},
    {Other, 39077, 39080, false, "options: out-of-range alerts, roaming wait, SMS standard"},
    {Other, 39100, 39154, false, "options: captions of choices 80 to 134"},
    {Other, 39161, 39174, false, "options: captions of choices 141 to 154"},
    {Other, 39200, 39223, false, "key functions 31 to 54"},
    {Other, 39300, 39304, false, "options: captions of the five tone frames"},
    {Other, 39310, 39316, false, "options: tone frame column and row captions"},
    {Other, 39400, 39416, false, "options: captions of the 17 pages"},
    {Other, 302001, 302035, false, "options: further captions (choices 135 to 140) and choice texts, colours"},
    {Other, 302500, 302513, false, "options: captions of choices 155 to 168"},
    {Other, 302537, 302539, false, "options: idle channel tones"},
    {Other, 390069, 390069, false, "options: black standby background"},
    {Other, 390601, 390601, false, "options: call display by contact name"},

    // The picture window: boot image and standby pictures.
    {Other, 30500, 30507, false, "picture window: boot image caption; buttons open picture, open bin, save bin, "
                                 "read, write; standby picture 1 and 2 captions"},
    {Other, 30510, 30518, false, "picture window: filters of pictures, bin to open, bin to save; boot image read "
                                 "and write questions, no boot image to write; picture opened, bin opened, bin saved"},
    {Other, 30523, 30525, false, "picture window: standby picture read and write questions, no standby picture to "
                                 "write"},

    // The signalling windows (editors/signalling): DTMF, its special code,
    // 2-tone and alert. The alert's man-down captions are the options'
    // hidden 30153 and 30194.
    {Other, 1602, 1612, false, "DTMF: code frame, input hint, captions of the choice lists, side tone"},
    {Other, 1614, 1615, false, "DTMF: PTT ID, D code pause"},
    {Other, 1650, 1651, false, "DTMF decoding responses 0 and 1"},
    {Other, 1653, 1653, false, "DTMF decoding response 2"},
    {Other, 1741, 1741, false, "DTMF: transmitting time"},
    {Other, 1755, 1755, false, "DTMF: off"},
    {Other, 1780, 1781, false, "DTMF: units of the transmitting time and of the D code pause"},
    {Other, 3001, 3004, false, "DTMF: kill code equals stun code; own ID; special code button; special code "
                               "dialog caption"},
    {Option, 60043, 60048, false, "2-tone: page captions encode and decode, tone and gap times"},
    {Option, 60050, 60051, false, "2-tone: response, window caption"},
    {Option, 60053, 60055, false, "2-tone grids: number, first tone, second tone"},
    {Option, 60057, 60059, false, "2-tone responses"},
    {Option, 60064, 60064, false, "special code: kind"},
    {Option, 60069, 60069, false, "DTMF: remote kill code"},
    {Option, 60076, 60076, false, "special code: called code"},
    {Option, 60093, 60093, false, "DTMF: remote stun code"},
    {Option, 60302, 60304, false, "DTMF: PTT ID start and end codes; 2-tone grids: name"},
    {Option, 60307, 60307, false, "2-tone: auto reset time"},
    {Option, 60312, 60312, false, "2-tone: side tone"},
    {Other, 2436, 2436, false, "alert: no signalling"},
    {Other, 2600, 2600, false, "alert window caption"},
    {Other, 2602, 2610, false, "alert: captions of the analog alarm's choices"},
    {Other, 2630, 2636, false, "alert: alarm kinds, channel selections, continuous cycles"},
    {Other, 20510, 20510, false, "alert: number the digital alarm calls"},
    {Other, 20521, 20526, false, "alert: captions of the digital alarm's choices"},
    {Other, 30200, 30202, false, "alert: analog, digital and work-alone frames"},
    {Other, 30220, 30222, false, "alert: work-alone response time, warning time, response"},
    {Other, 30230, 30235, false, "alert: work-alone units and responses; digital alarm kinds 2 and 3"},
    {Other, 30250, 30250, false, "alert: receive digital alarms"},

    // Files of the user's configuration folder.
    {Other, 99901, 99901, false, "a settings file cannot be written (its path follows)"},

    // List row editing.
    {Other, 99140, 99140, false, "an insert pushes channel 4000, in use, out of the list: go on?"},

    // Record dialogs: the step buttons.
    {Other, 90003, 90004, false, "record dialogs: buttons Previous, Next"},

    // Production file window.
    {Other, 99800, 99800, false, "production window caption"},
    {Other, 99801, 99818, false, "production window: the 18 record kinds whose units enter the production map"},
    {Other, 99819, 99820, false, "production window: export and cancel buttons"},
    {Other, 99821, 99821, false, "production file filter name"},
    {Other, 99822, 99823, false, "the production file cannot be written; the export failed (the reason follows)"},

    // Channel dialog (editors/channels): captions, labels and list rows.
    {Other, 19900, 19905, false, "channel dialog: check boxes 10 to 15"},
    {Other, 20001, 20002, false, "channel dialog: name label; user-defined CTCSS label and tone row"},
    {Other, 20004, 20005, false, "channel dialog: digital and analog box captions"},
    {Other, 20010, 20012, false, "channel dialog: RX and TX frequency, frequency correction labels"},
    {Other, 20020, 20044, false, "channel dialog: list labels 0 to 19, check boxes 0 to 4"},
    {Other, 20046, 20050, false, "channel dialog: check boxes 6 to 9; off, the first row of several lists"},
    {Other, 20053, 20075, false, "channel dialog rows: channel types, powers, bandwidths, signalling kinds, busy "
                                 "lock, squelch modes, PTT ID"},
    {Other, 20077, 20084, false, "channel dialog: time slots, tone kinds, digital TX permit label and rows"},
    {Other, 20088, 20088, false, "channel dialog: the fourth digital TX permit row"},
    {Other, 20150, 20165, false, "channel dialog: list labels 20 to 35"},
    {Other, 29979, 29982, false, "channel dialog: no 5-tone end code; APRS off, at the start, at the end of "
                                 "transmission"},
    {Other, 29985, 29985, false, "channel dialog: digital APRS report on"},
    {Other, 29992, 29993, false, "channel dialog: APRS report kinds analog, digital"},
    {Other, 2999709, 2999711, false, "channel dialog: DMR modes simplex TDMA, simplex, repeater"},
    {Other, 2999736, 2999736, false, "channel dialog: DMR mode simplex TDMA, mode 2"},

    // Contact picker (editors/contacts): the caption; its no-contact entry
    // is the quick call's "none" (30350).
    {Other, 99119, 99119, false, "contact picker caption"},
    // Digital contact dialog (editors/contacts): labels and ring rows.
    {Other, 20511, 20516, false, "contact dialog: name, city, call sign, state, country, remarks labels"},
    {Other, 20520, 20520, false, "contact dialog: ring label"},

    // Radio ID dialog (editors/contacts): labels.
    {Other, 20110, 20111, false, "radio ID dialog: ID and name labels"},
    // Address book, SMS and receive group list dialogs (editors/contacts):
    // labels.
    {Other, 20410, 20411, false, "address book dialog: number and name labels"},
    {Other, 20911, 20911, false, "SMS dialog: message label"},
    {Other, 21501, 21503, false, "receive group list dialog: available contacts, members, name label"},
    // Contact columns and friends dialogs (editors/contacts).
    {Other, 29300, 29300, false, "contact columns dialog caption"},
    {Other, 30900, 30900, false, "friends dialog caption"},
    {Other, 30910, 30911, false, "friends dialog: search frame, note"},
    {Other, 30920, 30920, false, "friends dialog: search button"},
    {Other, 99026, 99026, false, "friends dialog: no friend selected to delete"},
    {Other, 99126, 99127, false, "friends dialog: nothing to search for; no contact found"},
    {Other, 99129, 99129, false, "friends dialog: the list is full"},

    // The zone, scan list, FM, offset, roaming and position zone dialogs,
    // and the zone hide and channel alias switches.
    // Most of their labels are also the CSV file headers of their lists.
    {Other, 2402, 2402, false, "scan list file header: talk back"},
    {Other, 2403, 2410, false, "scan list dialog: labels of the priority, revert and time lists; 2403 also "
                               "the priority channel text and the stem of the priority values"},
    {Other, 2432, 2435, false, "scan list revert choices: selected, talkback, last called, last used"},
    {Other, 20201, 20202, false, "zone dialog: available channels, zone members (the zone file's channels)"},
    {Other, 20211, 20211, false, "zone dialog: name label"},
    {Other, 20221, 20222, false, "zone dialog: A and B channel labels"},
    {Other, 20230, 20230, false, "zone dialog: hide check box"},
    {Other, 20301, 20303, false, "scan list dialog: name label, available channels, members (the scan list "
                                 "file's channels)"},
    {Other, 20601, 20602, false, "roaming zone dialog: available roaming channels, members"},
    {Other, 20610, 20610, false, "roaming zone dialog: name label"},
    {Other, 21310, 21310, false, "FM channel dialog: frequency label"},
    {Other, 21320, 21320, false, "FM channel dialog: scan label"},
    {Other, 21350, 21351, false, "FM channel dialog: scan entries off, on"},
    {Other, 21801, 21801, false, "offset dialog: frequency label"},
    {Other, 21901, 21905, false, "roaming channel dialog: receive, transmit, colour code, slot, name labels"},
    {Other, 22000, 22003, false, "position zone dialog: on/off, zone, latitude, minutes labels (the file "
                                 "headers latitude degrees and minutes)"},
    {Other, 22005, 22007, false, "position zone dialog: N/S, longitude, minutes labels (the file headers "
                                 "longitude degrees and minutes)"},
    {Other, 22009, 22010, false, "position zone dialog: E/W, radius labels"},
    {Other, 90010, 90016, false, "member lists: Order By, order buttons ID, Name, Up, Down, move buttons In, Out"},
    {Other, 90020, 90024, false, "zone hide and channel alias switches: the two captions, all checked, all "
                                 "unchecked, Ok"},
    {Other, 90025, 90026, false, "position zone dialog: tabs of the two position forms"},
    {Other, 99002, 99003, false, "nothing chosen to move or order; no member chosen to move out"},
    {Other, 99122, 99124, false, "roaming channel: receive, transmit frequency no number; both equal"},

    // The 5-tone special call dialog (editors/signalling). Its kind and ID
    // captions and the PTT ID code captions are the DTMF window's 60064,
    // 60076, 60302 and 60303.
    {Option, 60024, 60025, false, "special call: OK and Cancel buttons"},
    {Option, 60062, 60063, false, "special call: dialog caption (also the 5-tone encode list's marker column); "
                                  "encode entry number"},
    {Option, 60073, 60073, false, "special call: the data kind and its frame"},
    {Option, 60077, 60077, false, "special call: message"},
    {Option, 60084, 60084, false, "special call: encode list text between the data ID and the message"},
    {Option, 60313, 60313, false, "special call: separator"},
    {Option, 60318, 60318, false, "special call: no separator"},
    // Designed as key "900C"; the language files take decimal keys, so it
    // is that number read as hexadecimal.
    {Msg, 36876, 36876, false, "special call: the ID has fewer than five characters"},

    // The recording window (recordings/): captions, filter and list texts,
    // playback lines and the copies' texts. The window shows them, and the
    // list transfers' status texts, from chinese.ini when the program speaks
    // simplified Chinese, else from english.ini.
    {Other, 292000, 292002, false, "recordings: window caption, list and quit captions"},
    {Other, 292010, 292046, false, "recordings: filter captions and choices, kinds, port, buttons, grid headers"},
    {Other, 292050, 292057, false, "recordings: drive search and playback lines"},
    {Other, 292060, 292064, false, "recordings: export dialog title and filter, export messages, folder title"},

    // The 5-tone window and its user tones dialog (editors/signalling). Its
    // grid titles, responses, PTT ID captions and special call texts are
    // listed with the signalling lists and windows above.
    {Other, 3005, 3005, false, "5-tone: decode entry frame, followed by the entry number"},
    {Other, 3103, 3104, false, "5-tone: user tones dialog caption; its button"},
    {Option, 60052, 60052, false, "5-tone: window caption"},
    {Option, 60070, 60072, false, "5-tone: decoding response, decode tone length, self ID"},
    {Option, 60074, 60075, false, "5-tone decode functions 2 and 1"},
    {Option, 60081, 60082, false, "5-tone: encode delay; decode function 5 (wake-up)"},
    {Option, 60085, 60088, false, "5-tone tone table: frequency heading, tone length, A line, E line"},
    {Option, 60095, 60099, false, "5-tone decode entries: entry, function, code; decode functions 0 and 6"},
    {Option, 60300, 60301, false, "5-tone: kill or stun without wake-up; a code shared with another function"},
    {Option, 60306, 60306, false, "5-tone decode entries: name"},
    {Option, 60308, 60311, false, "5-tone: time lapse after encode, PTT ID pause, first delay, stop time"},
    {Option, 60314, 60317, false, "5-tone: stop code, decode time, first delay after stop, decode digits"},
    {Option, 60319, 60319, false, "5-tone: show any ID"},
    {Option, 60350, 60351, false, "5-tone: a code equals the self ID; the question that resets a special call"},

    // The talker alias, encryption key and code pair dialogs and the
    // one-touch keys form (editors/contacts).
    {Other, 21610, 21612, false, "AES key and code pair dialogs: number and key labels; show key check box"},
    {Other, 21700, 21700, false, "AES key dialog: the key number is held by another key"},
    {Other, 30300, 30303, false, "one-touch keys form caption; tabs quick calls, state texts, hot keys"},
    {Other, 30700, 30700, false, "talker alias dialog caption"},
    {Other, 30710, 30710, false, "talker alias dialog: name label"},
    {Other, 30720, 30723, false, "talker alias dialog: send, kind, show received, format labels"},
    {Other, 30750, 30757, false, "talker alias kinds (2), received alias displays (3), formats (3)"},

    // Every load: the fields whose values were brought into range.
    {Other, 302534, 302534, false, "a load: the fields brought into range (a line for each follows)"},

    // Related models' files (import/): what a load left out.
    {Other, 302535, 302535, false, "related model's file: the parts not loaded (a line for each follows)"},
    {Other, 302536, 302536, false, "K393RX file: received contacts beyond the first 200,000 not imported"},

    // Update sets (update/): the update window, the block deletion window,
    // the set files' and the update transfer's messages.
    {Other, 31300, 31310, false, "update window: caption, open, file name, model, version, encrypt, port, duplex, "
                                 "speed, write, exit"},
    {Other, 31311, 31321, false, "update window's set editing: block details, start address, length, data, "
                                 "instructions, not enciphered, save set, add block, delete block, export bin, edit set"},
    {Other, 31322, 31325, false, "update window: filters of sets to open and save, block files, flat images"},
    {Other, 31326, 31328, false, "block deletion window: caption, delete, exit"},
    {Other, 31330, 31352, false, "update sets: open, file format, read and write, block, page map, flat image and "
                                 "transfer messages"},
    {Other, 31353, 31362, false, "update sets: model check, file too large, outside the address space, what the "
                                 "radio holds after a stop, unchecked set, shared block data"},
};

// Each key is listed once: no two ranges of a section share a number.
constexpr bool eachKeyListedOnce()
{
    for (const auto& a : Catalogue) {
        for (const auto& b : Catalogue) {
            if (&a < &b && a.section == b.section && a.first <= b.last && b.first <= a.last)
                return false;
        }
    }
    return true;
}
// Checked once, in language_keys.cpp: the check walks every pair of ranges.

} // namespace langkeys

constexpr bool isCatalogued(LangSection section, std::int32_t number)
{
    for (const auto& range : langkeys::Catalogue) {
        if (range.section == section && number >= range.first && number <= range.last)
            return true;
    }
    return false;
}

class LangKeyList;

// One text of the language files.
class LangKey {
public:
    constexpr LangSection section() const { return section_; }
    constexpr std::int32_t number() const { return number_; }

    // The key that a control's tag holds (section "OTHER"). Tags are set
    // from catalogued keys, or are the numbers a window was designed with.
    static constexpr LangKey fromTag(std::int32_t number) { return {LangSection::Other, number}; }

private:
    constexpr LangKey(LangSection section, std::int32_t number) : section_(section), number_(number) {}
    friend consteval LangKey langKey(std::int32_t, LangSection);
    friend class LangKeyList;

    LangSection section_;
    std::int32_t number_;
};

// A key of the catalogue; a number the catalogue lacks does not compile.
consteval LangKey langKey(std::int32_t number, LangSection section = LangSection::Other)
{
    if (!isCatalogued(section, number))
        throw "language key missing from langkeys::Catalogue";
    return {section, number};
}

// Texts numbered from a first key, one per stored value (channel types,
// powers, call types, ...).
class LangKeyList {
public:
    // The text of value i is key first + i. A stored value beyond the list
    // gives the key that far on, which names another text or none.
    constexpr LangKey at(std::int32_t i) const { return {section_, first_ + i}; }

private:
    constexpr LangKeyList(LangSection section, std::int32_t first) : section_(section), first_(first) {}
    friend consteval LangKeyList langKeyList(std::int32_t, std::int32_t, LangSection);

    LangSection section_;
    std::int32_t first_;
};

// The list of count keys from first; every one must be catalogued.
consteval LangKeyList langKeyList(std::int32_t first, std::int32_t count, LangSection section = LangSection::Other)
{
    for (std::int32_t i = 0; i < count; ++i) {
        if (!isCatalogued(section, first + i))
            throw "language key list reaches beyond langkeys::Catalogue";
    }
    return {section, first};
}

} // namespace qm
