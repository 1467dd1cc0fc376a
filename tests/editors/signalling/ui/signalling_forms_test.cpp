// The signalling windows on the offscreen platform: DTMF, its special-code
// dialog, 2-tone, alert and the 5-tone special call dialog as the user sees
// them (a picture of each,
// <window>_<language>.png in the build folder's screenshots), and opened
// from the main window's page tree: typed and pasted edits, OK storing,
// repairing the references and refilling the channel grid, Cancel storing
// nothing.

#include "editors/signalling/ui/alert_form.h"
#include "editors/signalling/ui/dtmf_form.h"
#include "editors/signalling/ui/dtmf_code_dialog.h"
#include "editors/signalling/ui/five_tone_code_dialog.h"
#include "editors/signalling/ui/two_tone_form.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "codeplug/data_set.h"
#include "common/help_tip_requests.h"
#include "common/ui/qt_text.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/fake_five_tone_window.h"
#include "support/modal_dialogs.h"
#include "support/numbered_texts.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::box;
using test::child;
using test::press;
using test::RecordedTips;
using test::whenShown;

// A combo box of the window, found by its object name.
QComboBox& combo(const QWidget& w, const QString& name) { return child<QComboBox>(w, name); }
// Clicks the window's OK button.
void clickOk(const QWidget& w) { child<QPushButton>(w, QStringLiteral("CommandOK")).click(); }

// The modal window active, as the user's is: focus changes reach its
// controls.
void activate(QWidget& window)
{
    window.activateWindow();
    QApplication::processEvents();
}

// The box gets the focus, its text is selected and the keys replace it.
void typeOver(QLineEdit& target, const QString& keys)
{
    // The focus comes first so that the box's focus-loss handling runs when the test later moves
    // the focus elsewhere.
    target.setFocus(Qt::OtherFocusReason);
    target.selectAll();
    // An empty keys text deletes the selection with one Backspace, emptying the box.
    if (keys.isEmpty())
        press(target, Qt::Key_Backspace);
    // Each character is pressed alone with key code 0 and the character as text, so the box's key
    // filter judges each.
    for (QChar c : keys)
        press(target, 0, QString(c));
}

// The clipboard's text pasted over the box's text as the box's menu or a
// drop would put it in; Ctrl+V typed is not used.
void pasteOver(QLineEdit& target, const QString& clipboard)
{
    // paste() puts the clipboard's text over the selection, which goes through the box's paste
    // check rather than its key filter.
    QApplication::clipboard()->setText(clipboard);
    target.selectAll();
    target.paste();
}

class SignallingForms : public ::testing::Test {
protected:
    SignallingForms()
    {
        // initAllData fills the working data before the channels below are set over it.
        initAllData(ctx);
        DataSet& d = *ctx.working;
        // Channels 1 and 3 analog, 2 digital.
        for (int i : {0, 1, 2}) {
            ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
            ch.Valid = 1;
            // Type 1 makes channel 2 digital; channels 1 and 3 are analog with Type 0.
            ch.Type = i == 1 ? 1 : 0;
            // The names let the alert test pick Ana 3 from the list of analog channels.
            ch.Name.assign(i == 1 ? u"Digi 2" : i == 0 ? u"Ana 1" : u"Ana 3");
        }
    }

    void useLanguage(int langIndex)
    {
        ctx.settings.language = languageOfIndex(langIndex);
        // Dropping the texts read so far makes the next lookups use the new language.
        texts.forget();
    }
    static QString shot(const char* window, int langIndex)
    {
        // The picture's name is the window's name, an underscore and the language file's name up
        // to its first dot.
        return QStringLiteral("%1_%2").arg(QLatin1String(window),
                                           QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0));
    }

    // Declaration order matters: the application exists before any widget, and dir, state, ctx and
    // texts each use the member before them.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    ProgramLangTexts texts{ctx};
    RecordedTips tips;
    test::ScriptedUi ui;
};

TEST_F(SignallingForms, EveryWindowShowsItsTextsWhole)
{
    for (int langIndex : {1, 2, 3, 4, 5}) {
        useLanguage(langIndex);
        // Pictures are saved under languages 1, 2 and 5; the texts are checked under all five.
        const bool picture = langIndex == 1 || langIndex == 2 || langIndex == 5;
        {
            // An empty refill callback, since no OK is clicked here.
            DtmfForm form(ctx, texts, ui, tips, {});
            test::expectRealTextsShownWhole(form);
            if (picture)
                test::saveScreenshot(form, shot("FrmDTMF", langIndex));
            // The DTMF special code dialog, with the DTMF window as its parent.
            DtmfSpecialDialog special(ctx, texts, &form);
            test::expectRealTextsShownWhole(special);
            if (picture)
                test::saveScreenshot(special, shot("FrmDTMFSpecial", langIndex));
        }
        {
            TwoToneForm form(ctx, texts, tips, {});
            test::expectRealTextsShownWhole(form);
            if (picture)
                test::saveScreenshot(form, shot("Frm2Tone", langIndex));
            // Page 2 holds the decode list; its texts are checked and pictured as well.
            form.findChild<QTabWidget*>()->setCurrentIndex(2);
            test::expectRealTextsShownWhole(form);
            if (picture)
                test::saveScreenshot(form, shot("Frm2Tone_decode", langIndex));
        }
        {
            AlertForm form(ctx, texts, tips);
            test::expectRealTextsShownWhole(form);
            if (picture)
                test::saveScreenshot(form, shot("FrmAlert", langIndex));
        }
        // The special call dialog for an encode entry and for the PTT ID start code, each pictured
        // under its own name.
        for (auto [target, name] : {std::pair{SpecialCallTarget::EncodeEntry, "FrmSpecial"},
                                    std::pair{SpecialCallTarget::PttIdStart, "FrmSpecial_ptt_start"}}) {
            // The host gives the dialog 5-tone data to work on without a 5-tone window.
            test::FakeFiveToneWindow host;
            SpecialCallDialog special(ctx, texts, ui, host, target);
            test::expectRealTextsShownWhole(special);
            if (picture)
                test::saveScreenshot(special, shot(name, langIndex));
            // Item 1 of Combo1_1 changes what the dialog shows; the _ani picture shows that state.
            combo(special, QStringLiteral("Combo1_1")).setCurrentIndex(1);
            test::expectRealTextsShownWhole(special);
            if (picture)
                test::saveScreenshot(special, shot((std::string(name) + "_ani").c_str(), langIndex));
        }
    }
}

// Under every other language each text of the 2-tone window that has a
// language text shows it. The single decode pair's page is switched off:
// it shows no tab, so the decode list's tab is the only one captioned
// "Decode".
TEST_F(SignallingForms, TwoToneShowsItsTextsInTheLanguageChosen)
{
    for (int langIndex : {2, 3, 4, 5}) {
        useLanguage(langIndex);
        SCOPED_TRACE(ctx.settings.language.langFile);
        TwoToneForm form(ctx, texts, tips, {});
        form.show();
        QApplication::processEvents();
        for (const test::ShownText& left : test::textsLeftInEnglish(form, ctx))
            ADD_FAILURE() << left.where << ": " << left.text.toStdString();
        const auto& tabs = child<QTabWidget>(form, QStringLiteral("SSTab1"));
        QStringList captions;
        // Only visible tabs count, so the switched-off page drops out of the captions.
        for (int page = 0; page < tabs.count(); ++page) {
            if (tabs.isTabVisible(page))
                captions << tabs.tabText(page);
        }
        EXPECT_EQ(captions, QStringList({qtext(texts.text(langKey(60043, LangSection::Option))),
                                         qtext(texts.text(langKey(60044, LangSection::Option)))}));
    }
}

// The special call dialog opened by a stand-in 5-tone window: typed IDs and
// message, the short-ID message on leaving a box, refused and accepted OK.
TEST_F(SignallingForms, SpecialCallComposesADataCodeIntoTheEncodeEntryOnOk)
{
    test::FakeFiveToneWindow host;
    // Row 3 is where the composed code goes, Info[2], and the number the dialog's first combo
    // shows.
    host.row = 3;
    // A separator of 11 in the host's data, which OK must leave as stored.
    host.tone5.ANI_InterChar = 11;
    bool refusedOnLength = false;
    whenShown<SpecialCallDialog>([&](SpecialCallDialog& special) {
        activate(special);
        EXPECT_EQ(combo(special, QStringLiteral("Combo1_0")).currentText(), QStringLiteral("3"));
        QLineEdit& id = box(special, QStringLiteral("Text1_0"));
        QLineEdit& message = box(special, QStringLiteral("Text2"));
        // The ID box starts with the own ID, 12345.
        EXPECT_EQ(id.text(), QStringLiteral("12345"));
        // Only digits and A are kept: b and the dash are dropped, a is raised to A.
        typeOver(id, QStringLiteral("1b2a-"));
        EXPECT_EQ(id.text(), QStringLiteral("12A")) << "digits and A; a in capitals";
        message.setFocus(Qt::OtherFocusReason);
        // processEvents lets the focus change and the message it brings run before the check.
        QApplication::processEvents();
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"T36876"}) << "too short when left";
        // The message box raises d to D and drops the #.
        typeOver(message, QStringLiteral("dd#"));
        EXPECT_EQ(message.text(), QStringLiteral("DD"));

        // OK with a three-character ID against the five-character own ID is refused, and the focus
        // goes back to the ID box.
        clickOk(special);
        refusedOnLength = special.isVisible() && special.focusWidget() == &id;
        // The box stops at five characters, the own ID's length, so the sixth typed is lost.
        typeOver(id, QStringLiteral("123456"));
        EXPECT_EQ(id.text(), QStringLiteral("12345")) << "as long as the own ID";
        clickOk(special);
    });
    // The dialog reads its texts from NumberedTexts, so the texts checked below come from it.
    test::NumberedTexts numbered;
    SpecialCallDialog special(ctx, numbered, ui, host, SpecialCallTarget::EncodeEntry);
    // exec shows the dialog, which runs the handler above, and returns how it closed.
    EXPECT_EQ(special.exec(), QDialog::Accepted);

    EXPECT_TRUE(refusedOnLength) << "the dialog stays, the ID box focused";
    // The refusal's message follows the earlier too-short message.
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"T36876", "side id length<>self id length"}));
    // OK writes the composed code into entry 3 with its length, 12, and puts the entry in use.
    EXPECT_EQ(host.tone5.Info[2].Tones.text(), u"E1E2345E4444");
    EXPECT_EQ(host.tone5.Info[2].ToneCount, 12);
    EXPECT_EQ(host.tone5.Info[2].Valid, 1);
    // The host's row 3 shows the caption and the ID followed by the message.
    EXPECT_EQ(host.shown[3], std::pair(std::u16string(u"T60073"), std::u16string(u"12345 T60084DD")));
    EXPECT_EQ(host.tone5.ANI_InterChar, 11) << "the stored separator, kept";
}

TEST_F(SignallingForms, SpecialCallCancelWritesNothing)
{
    test::FakeFiveToneWindow host;
    host.tone5.ANI_InterChar = 11;
    whenShown<SpecialCallDialog>([](SpecialCallDialog& special) {
        // Two combos are changed before Cancel, so there is something to lose.
        combo(special, QStringLiteral("Combo1_1")).setCurrentIndex(1);
        combo(special, QStringLiteral("Combo3")).setCurrentIndex(3);
        child<QPushButton>(special, QStringLiteral("CommandCancel")).click();
    });
    test::NumberedTexts numbered;
    SpecialCallDialog special(ctx, numbered, ui, host, SpecialCallTarget::PttIdEnd);
    EXPECT_EQ(special.exec(), QDialog::Rejected);
    EXPECT_EQ(host.tone5.ANI_InterChar, 11);
    // Nothing reached the host's PTT ID codes.
    EXPECT_TRUE(host.pttCodes.empty());
}

// The main window with its page tree, the signalling windows opened from it.
class SignallingFromTheTree : public SignallingForms {
protected:
    // The main window, the file commands and the dialog commands are built as in the program; the
    // file hooks refill the list grids and their caption.
    SignallingFromTheTree()
    {
        window = std::make_unique<MainWindow>(ctx, ui, appTips);
        files = std::make_shared<FileCommands>(ctx, state.otherModels, ui,
                                               FileCommandHooks{[this] { window->grids().showListByData(); },
                                                                [this] { window->grids().showCaption(); }});
        connectDialogCommands(*window, state, ui, appTips, files);
        // The lists are filled before any test starts watching, so this fill isn't counted.
        window->grids().showListByData();
    }

    // A click on the named node of the page tree, in column 0, as the user's click opens its
    // window.
    void open(const char* node) { emit window->tree().itemClicked(window->tree().node(QLatin1String(node)), 0); }

    // Counts the refills of the whole channel grid from here on.
    void watchChannelRefills()
    {
        // Only a dataChanged from row 0 to the last row counts: single cell updates don't, a fill
        // of the whole channel grid does.
        QAbstractItemModel* grid = window->grids().grid(LtChannels)->model();
        QObject::connect(grid, &QAbstractItemModel::dataChanged, window.get(),
                         [this, grid](const QModelIndex& from, const QModelIndex& to) {
                             if (from.row() == 0 && to.row() == grid->rowCount() - 1)
                                 ++channelRefills;
                         });
    }

    HelpTips appTips{ctx};
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<FileCommands> files;
    int channelRefills = 0;
};

TEST_F(SignallingFromTheTree, DtmfTakesTypedAndPastedCodesAndAComposedCodeAndStoresThemOnOk)
{
    DataSet& d = *ctx.working;
    DTMFData& dtmf = d.Globe.DTMF;
    dtmf.InterCode = 14;  // "*"
    dtmf.ID.assign(u"456");
    // Entries M2 and M5 hold codes, each stored with its length.
    for (auto [entry, code] : {std::pair{1, u"123"}, std::pair{4, u"55"}}) {
        dtmf.EncInfo[static_cast<std::size_t>(entry)].Code.assign(code);
        dtmf.EncInfo[static_cast<std::size_t>(entry)].Length = static_cast<std::int16_t>(std::u16string_view(code).size());
    }
    d.Channels[0].DTMFCode = 1;  // M2, which the user empties
    watchChannelRefills();

    bool refusedOnce = false;
    whenShown<DtmfForm>([&](DtmfForm& form) {
        activate(form);
        QLineEdit& m4 = box(form, QStringLiteral("TextBox1_3"));
        typeOver(m4, QStringLiteral("1b*e #"));
        EXPECT_EQ(m4.text(), QStringLiteral("1B*#")) << "capitals; e and the blank stay out";
        QApplication::clipboard()->setText(QStringLiteral("999"));
        press(m4, Qt::Key_V, {}, Qt::ControlModifier);
        EXPECT_EQ(m4.text(), QStringLiteral("1B*#")) << "Ctrl+V typed pastes nothing";

        QLineEdit& m6 = box(form, QStringLiteral("TextBox1_5"));
        // 12x holds an x the box refuses, so the whole paste is dropped.
        pasteOver(m6, QStringLiteral("12x"));
        EXPECT_EQ(m6.text(), QString()) << "a paste the box refuses changes nothing";
        pasteOver(m6, QStringLiteral("7#"));
        EXPECT_EQ(m6.text(), QStringLiteral("7#"));
        // The box holds 16 characters; the seventeenth, *, is cut.
        pasteOver(m6, QStringLiteral("1234567890123456*"));
        EXPECT_EQ(m6.text(), QStringLiteral("1234567890123456")) << "cut to the box's 16 characters";
        // M6 ends with 7#, which OK stores as 7F.
        pasteOver(m6, QStringLiteral("7#"));

        // Empties M2, the entry channel 1 refers to.
        typeOver(box(form, QStringLiteral("TextBox1_1")), {});

        QLineEdit& ownId = box(form, QStringLiteral("Text3"));
        // The own ID box drops the a, leaving 7.
        typeOver(ownId, QStringLiteral("7a"));
        QLineEdit& start = box(form, QStringLiteral("TextBox1_16"));
        // Leaving the own ID box fills it to three digits, 700.
        start.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(ownId.text(), QStringLiteral("700")) << "filled up when left";

        // The special code dialog opens with the called number 000; typing 1x2 leaves 12.
        whenShown<DtmfSpecialDialog>([](DtmfSpecialDialog& special) {
            activate(special);
            QLineEdit& called = box(special, QStringLiteral("Text1"));
            EXPECT_EQ(called.text(), QStringLiteral("000"));
            typeOver(called, QStringLiteral("1x2"));
            clickOk(special);
        });
        child<QPushButton>(form, QStringLiteral("CommandSpecial")).click();
        // The start code is the called number 12 filled to 120, the separator * and the own ID
        // 700.
        EXPECT_EQ(start.text(), QStringLiteral("120*700"));

        // Kill and stun codes both 123: OK is refused with a message and the kill code gets the
        // focus; the stun code then becomes 124.
        typeOver(box(form, QStringLiteral("TextBox1_18")), QStringLiteral("123"));
        typeOver(box(form, QStringLiteral("TextBox1_19")), QStringLiteral("123"));
        clickOk(form);
        refusedOnce = form.isVisible() && form.focusWidget() == &box(form, QStringLiteral("TextBox1_18"));
        typeOver(box(form, QStringLiteral("TextBox1_19")), QStringLiteral("124"));
        clickOk(form);
    });
    open("N24");

    EXPECT_TRUE(refusedOnce) << "equal kill and stun codes: the window stays, the kill code focused";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, texts.text(langKey(3001)));
    // Stored codes hold * as E and # as F: 1B*# becomes 1BEF, 7# becomes 7F and 120*700 becomes
    // 120E700.
    EXPECT_EQ(dtmf.EncInfo[3].Code.text(), u"1BEF");
    EXPECT_EQ(dtmf.EncInfo[3].Length, 4);
    EXPECT_EQ(dtmf.EncInfo[5].Code.text(), u"7F");
    // The emptied M2 is stored with length 0.
    EXPECT_EQ(dtmf.EncInfo[1].Length, 0);
    EXPECT_EQ(dtmf.EncStart.Code.text(), u"120E700");
    EXPECT_EQ(dtmf.ID.text(), u"700");
    EXPECT_EQ(dtmf.Kill.Code.text(), u"123");
    EXPECT_EQ(dtmf.Stun.Code.text(), u"124");
    EXPECT_EQ(d.Channels[0].DTMFCode, 3) << "M2 went out of use: the first in use, M4";
    EXPECT_EQ(channelRefills, 1) << "the channel grid refilled once";
}

TEST_F(SignallingFromTheTree, TwoToneEditsTheGridsThroughTheirCellEditorsAndStoresOnOk)
{
    DataSet& d = *ctx.working;
    Tone2Data& t = d.Globe.Tone2;
    // Encode entries 2 and 4 in use, with first tones 500 and 600.
    for (auto [entry, tone] : {std::pair{1, 500.0}, std::pair{3, 600.0}}) {
        t.Inf[static_cast<std::size_t>(entry)].Valid = 1;
        t.Inf[static_cast<std::size_t>(entry)].FirstTone = tone;
    }
    d.Channels[0].RPGRCODE_2T = 1;  // entry 2, which the user clears
    watchChannelRefills();

    whenShown<TwoToneForm>([&](TwoToneForm& form) {
        activate(form);
        auto& encode = child<QTableWidget>(form, QStringLiteral("MSHFlexGrid1"));
        QLineEdit& tone = box(form, QStringLiteral("Text1"));
        // Making a cell current opens its editor; the encode grid needs no double-click.
        encode.setCurrentCell(1, 1);
        EXPECT_TRUE(tone.isVisible());
        EXPECT_EQ(tone.text(), QStringLiteral("500.0"));
        // Empties the first tone of entry 2.
        typeOver(tone, {});

        encode.setCurrentCell(5, 1);  // entry 6; leaving entry 2 stores it empty
        EXPECT_EQ(encode.item(1, 1)->text(), QString());
        typeOver(tone, QStringLiteral("1a0x00"));
        // A paste with a letter in it is refused, so 1000 stays.
        pasteOver(tone, QStringLiteral("12a"));
        EXPECT_EQ(tone.text(), QStringLiteral("1000")) << "tones take digits and points only";
        press(tone, Qt::Key_Return);
        EXPECT_EQ(encode.currentColumn(), 2) << "Enter moves to the second tone";
        // 3200 is above 3106, so the second tone is stored and shown as 3106.0.
        typeOver(tone, QStringLiteral("3200"));
        press(tone, Qt::Key_Return);
        QLineEdit& name = box(form, QStringLiteral("Text3"));
        EXPECT_TRUE(name.isVisible());
        typeOver(name, QStringLiteral("Ab~\\cdefgh"));
        EXPECT_EQ(name.text(), QStringLiteral("Abcdefg")) << "no ~ or \\, seven characters";
        // Enter on the name moves to the next row's first tone.
        press(name, Qt::Key_Return);
        EXPECT_EQ(encode.currentRow(), 6);
        EXPECT_EQ(encode.currentColumn(), 1);
        EXPECT_EQ(encode.item(5, 2)->text(), QStringLiteral("3106.0"));

        // Page 2 holds the decode grid.
        child<QTabWidget>(form, QStringLiteral("SSTab1")).setCurrentIndex(2);
        auto& decode = child<QTableWidget>(form, QStringLiteral("MSHFlexGrid2"));
        // Row 1's column 3 is its response, but a row without a first tone opens the first tone's
        // editor instead.
        decode.setCurrentCell(0, 3);
        emit decode.cellDoubleClicked(0, 3);
        QLineEdit& decodeTone = box(form, QStringLiteral("Text2_2"));
        EXPECT_TRUE(decodeTone.isVisible()) << "a row without a first tone opens that";
        typeOver(decodeTone, QStringLiteral("700"));
        // Enter stores the tone and closes the editor.
        press(decodeTone, Qt::Key_Return);
        EXPECT_FALSE(decodeTone.isVisible()) << "back to the grid, which stores it";
        EXPECT_EQ(decode.item(0, 1)->text(), QStringLiteral("700.0"));
        clickOk(form);
    });
    open("N23");

    // Entry 2 is out of use after OK; entry 6 holds the typed tones and the name padded to eight
    // units.
    EXPECT_EQ(t.Inf[1].Valid, 0);
    EXPECT_EQ(t.Inf[5].Valid, 1);
    EXPECT_EQ(t.Inf[5].FirstTone, 1000.0);
    EXPECT_EQ(t.Inf[5].SecondTone, 3106.0);
    EXPECT_EQ(t.Inf[5].ToneShow.raw(), u"Abcdefg ");
    EXPECT_EQ(d.Tone2Decode[0].Valid, 1);
    EXPECT_EQ(d.Tone2Decode[0].FirstTone, 700.0);
    EXPECT_EQ(d.Channels[0].RPGRCODE_2T, 3) << "entry 2 went out of use: the first in use, entry 4";
    EXPECT_EQ(channelRefills, 1) << "the channel grid refilled once";
}

TEST_F(SignallingFromTheTree, AlertTakesTheNumberCalledAsDigitsAndStoresOnOk)
{
    DataSet& d = *ctx.working;
    // A digital channel index of 1 that no step below changes.
    d.Globe.Alarm.DigiChan = 1;
    whenShown<AlertForm>([](AlertForm& form) {
        activate(form);
        QLineEdit& number = box(form, QStringLiteral("Text1_0"));
        // Only digits are kept: a and the dash are dropped.
        typeOver(number, QStringLiteral("12a-34"));
        EXPECT_EQ(number.text(), QStringLiteral("1234"));
        // 1E99 holds a letter, so the paste is dropped.
        pasteOver(number, QStringLiteral("1E99"));
        EXPECT_EQ(number.text(), QStringLiteral("1234"));
        // Eight nines fit in the box; OK stores 16777215, which is 2 to the 24th less 1.
        pasteOver(number, QStringLiteral("99999999"));
        EXPECT_EQ(number.text(), QStringLiteral("99999999"));
        combo(form, QStringLiteral("ComboBox1_1")).setCurrentIndex(1);  // DTMF signalling
        // The list holds only the analog channels, Ana 1 and Ana 3, so index 1 stores channel
        // index 2.
        combo(form, QStringLiteral("ComboBox1_7")).setCurrentIndex(1);  // "Ana 3"
        child<QCheckBox>(form, QStringLiteral("CheckBox1")).setChecked(true);
        // ManDownWait takes the chosen index, 9.
        combo(form, QStringLiteral("ComboBox4")).setCurrentIndex(9);
        clickOk(form);
    });
    open("N26");

    const AlarmData& a = d.Globe.Alarm;
    EXPECT_EQ(a.CallTarget.Code, 16777215) << "within 24 bits";
    EXPECT_EQ(a.ToneType, 1);
    EXPECT_EQ(a.AnaChan, 2);
    EXPECT_EQ(a.DigiChan, 1);
    EXPECT_EQ(d.Globe.Option.FailAlarm, 1);
    EXPECT_EQ(d.Globe.Option.ManDownWait, 9);
}

TEST_F(SignallingFromTheTree, CancelStoresNothingAndRefillsNothing)
{
    DataSet& d = *ctx.working;
    // Values the windows show corrected: they stay as stored.
    d.Globe.DTMF.GroupCode = 9;
    d.Globe.DTMF.ID.assign(u"A12");
    d.Globe.DTMF.DECTM = 100;
    d.Globe.DTMF.LOCKOUTTM = 90;
    d.Globe.Tone2.Decode_FirstTone = 100.0;
    d.Globe.Alarm.CallTarget.Code = -5;
    watchChannelRefills();
    // A copy taken after the watch starts and before any window opens.
    const auto before = std::make_unique<DataSet>(d);

    struct Case {
        const char* node;
        // editAndCancel registers the edits and the Cancel for the window the node opens.
        std::function<void()> editAndCancel;
    };
    const Case cases[] = {
        {"N24", [] {
             whenShown<DtmfForm>([](DtmfForm& form) {
                 typeOver(box(form, QStringLiteral("TextBox1_0")), QStringLiteral("123"));
                 combo(form, QStringLiteral("ComboBox1_2")).setCurrentIndex(2);
                 // reject() closes the DTMF window as Cancel does.
                 form.reject();
             });
         }},
        {"N23", [] {
             whenShown<TwoToneForm>([](TwoToneForm& form) {
                 child<QTableWidget>(form, QStringLiteral("MSHFlexGrid1")).setCurrentCell(0, 1);
                 typeOver(box(form, QStringLiteral("Text1")), QStringLiteral("1000"));
                 child<QPushButton>(form, QStringLiteral("CommandCancel")).click();
             });
         }},
        {"N26", [] {
             whenShown<AlertForm>([](AlertForm& form) {
                 combo(form, QStringLiteral("ComboBox1_0")).setCurrentIndex(2);
                 child<QCheckBox>(form, QStringLiteral("CheckBox1")).setChecked(true);
                 child<QPushButton>(form, QStringLiteral("CommandCancel")).click();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // The handler goes in before open, which shows the window and returns once it has closed.
        c.editAndCancel();
        open(c.node);
        // Two comparisons: memcmp over Globe's raw bytes, then the data set's operator== over the
        // whole set.
        EXPECT_EQ(std::memcmp(&d.Globe, &before->Globe, sizeof d.Globe), 0) << "byte for byte";
        EXPECT_TRUE(d == *before);
        // The count is kept across cases, so no window's Cancel may refill the channel grid.
        EXPECT_EQ(channelRefills, 0);
    }
}

} // namespace
} // namespace qm
