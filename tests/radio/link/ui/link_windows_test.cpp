// The radio link's windows on the offscreen platform: what each shows, what
// its buttons do, and a picture of each in English and one other language,
// in the build folder's screenshots folder.

#include "radio/link/ui/frm_com_set.h"
#include "radio/link/ui/frm_comm_obj.h"
#include "radio/link/ui/frm_emg.h"
#include "radio/link/ui/frm_normal.h"
#include "radio/link/ui/frm_pass_word.h"
#include "radio/link/ui/frm_progress.h"
#include "radio/link/ui/frm_show_log.h"

#include "codeplug/band_table.h"
#include "common/help_tip_requests.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/link/comm_log.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Drives the radio link's dialogs on a live QApplication, each built against a ProgramContext
// rooted in a temporary program folder. Tests find widgets by object name through child, compare
// captions with the language table's text for the language just set, press buttons or call refresh
// and ask, then check what reaches the caller: the start and cancel callbacks, the object
// selection, the returned password, the settings and setup file, or the recorded help-tip
// requests. The language is always set before the window is built, and a picture is grabbed only
// after the window is laid out, shown and painted.
QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

class LinkWindows : public ::testing::Test {
protected:
    // Only windows built after this call are checked against the new language, so each loop sets
    // it before constructing its window.
    void useLanguage(int langIndex) { ctx.settings.language = languageOfIndex(langIndex); }
    // Looks the tag up in the context's current language, so one expectation follows whichever
    // language the loop chose.
    QString text(int key) const { return qs(getLangText(ctx, LangKey::fromTag(key))); }

    // Lays the window out, shows it and keeps its picture.
    void picture(QWidget& window, const char* name)
    {
        // adjustSize first so the grab has the laid-out size; processEvents lets the show and
        // paint events run before grab renders the widget.
        window.adjustSize();
        window.show();
        app.processEvents();
        // save returns false when the file can't be written; the name is streamed so the failure
        // says which picture.
        EXPECT_TRUE(window.grab().save(test::screenshotPath(name))) << name;
    }

    // findChild searches the whole widget tree by object name, so widgets nested in group boxes
    // are found too; a miss is recorded as a failure naming the widget.
    template <class W>
    static W* child(const QWidget& window, const char* name)
    {
        W* found = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Members are built in declaration order: the QApplication exists before any widget, and dir
    // before ctx, which takes its path and config file.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
};

TEST_F(LinkWindows, ProgressWindowShowsItsDisplayStartsItsTransferAndCancels)
{
    for (const int lang : {1, 4}) {
        useLanguage(lang);
        // Read mode picks the title and first-stage label checked below; the write test further
        // down gets a different title tag.
        TransferProgress display(ctx, TransferMode::Read);
        int started = 0, cancelled = 0;
        // The first callback starts the transfer, the second asks it to stop; counting their calls
        // shows when and how often the window uses them.
        FrmProgress window(ctx, display, [&] { ++started; }, [&] { ++cancelled; });
        EXPECT_EQ(started, 0) << "the transfer starts once the window is up, not while it is built";
        EXPECT_EQ(window.windowTitle(), text(99100));
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), text(99104));
        // Before any progress is set the percent label reads 0%.
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "0%");
        EXPECT_EQ(child<QPushButton>(window, "CommandCancel")->text(), text(90001));

        // The window follows the display: setting 37 on it moves the bar and rewrites the percent
        // label with no call on the window.
        display.setProgressValue(37);
        EXPECT_EQ(child<QProgressBar>(window, "ProgressBar1")->value(), 37);
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), "37%");
        picture(window, lang == 1 ? "frm_progress_english.png" : "frm_progress_german.png");

        // waitUntil keeps the event loop running, so Timer_Comm can fire once the window is up and
        // call the start callback.
        EXPECT_TRUE(test::waitUntil([&started] { return started > 0; }));
        EXPECT_EQ(started, 1);
        // The timer stops after its first tick, so the start callback cannot be called a second
        // time.
        EXPECT_FALSE(child<QTimer>(window, "Timer_Comm")->isActive()) << "started once";

        // Cancel, Escape and the title bar's close all ask the transfer to
        // end; the window stays until the transfer closes it.
        child<QPushButton>(window, "CommandCancel")->click();
        window.reject();
        window.close();
        // Each of the three routes reached the cancel callback, one call apiece.
        EXPECT_EQ(cancelled, 3);
    }
}

// The help tips a window asks for.
class RecordedTips : public HelpTipRequests {
public:
    // Form names in the order the windows asked for them.
    std::vector<std::u16string> forms;
    // Only form tips are recorded; the other kinds of request are accepted and ignored.
    void showFormTip(std::u16string_view formName) override { forms.emplace_back(formName); }
    void showKeyTip(std::u16string_view) override {}
    void showTabTip(int) override {}
    void showControlTip(std::span<const std::u16string>) override {}
};

// Building each window is enough: exactly one form tip per window, in construction order, under
// the window's own form name, which need not match its class name (Frm_Comm_Obj for FrmCommObj).
TEST_F(LinkWindows, EachWindowShowsItsHelpTipByItsName)
{
    RecordedTips tips;
    TransferProgress display(ctx, TransferMode::Read);
    TransferObjSel sel{0, 1};
    // Empty start and cancel callbacks; only the tip request made while building matters here.
    FrmProgress progress(ctx, display, {}, {}, &tips);
    FrmCommObj objects(ctx, sel, &tips);
    FrmEMG info(ctx, RadioInfoData{}, RadioIdentity{}, &tips);
    FrmNormal basic(ctx, &tips);
    FrmComSet ports(ctx, {}, &tips);
    EXPECT_EQ(tips.forms, (std::vector<std::u16string>{u"FrmProgress", u"Frm_Comm_Obj", u"FrmEMG", u"Frm_Normal",
                                                       u"FrmComSet"}));
}

TEST_F(LinkWindows, ProgressWindowOfAWriteAndItsStages)
{
    // Write mode has its own title tag.
    TransferProgress display(ctx, TransferMode::Write);
    FrmProgress window(ctx, display, {}, {});
    EXPECT_EQ(window.windowTitle(), text(99101));
    display.setProgressValue(80);
    // Switching to the ordering stage replaces the label text and puts the bar back to 0, even
    // though 80 was set just before.
    display.orderDataToWrite(true);
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(), text(99021));
    EXPECT_EQ(child<QProgressBar>(window, "ProgressBar1")->value(), 0);
}

TEST_F(LinkWindows, ObjectChoiceKeepsTheTicksOnlyOnOk)
{
    TransferObjSel sel{0, 1};  // the start-up choice
    {
        // The window holds sel and writes the ticks back into it only when OK is pressed.
        FrmCommObj window(ctx, sel);
        // Captions here are compared with fixed English strings, not language table tags.
        EXPECT_EQ(window.windowTitle(), "Read or Write Objects");
        auto* contacts = child<QCheckBox>(window, "CheckBox1_0");
        auto* other = child<QCheckBox>(window, "CheckBox1_1");
        EXPECT_EQ(contacts->text(), "Digital Contact List");
        EXPECT_EQ(other->text(), "Other Data");
        EXPECT_FALSE(contacts->isChecked());
        EXPECT_TRUE(other->isChecked());
        // The & marks the button's Qt mnemonic and is part of its text.
        EXPECT_EQ(child<QPushButton>(window, "CommandOK")->text(), "&OK");
        picture(window, "frm_comm_obj.png");
        contacts->setChecked(true);
        other->setChecked(false);
        window.close();  // not OK
    }
    // Closing and destroying the window without OK left the start-up choice untouched.
    EXPECT_EQ(sel, (TransferObjSel{0, 1}));
    {
        FrmCommObj window(ctx, sel);
        child<QCheckBox>(window, "CheckBox1_0")->setChecked(true);
        child<QCheckBox>(window, "CheckBox1_1")->setChecked(false);
        child<QPushButton>(window, "CommandOK")->click();
    }
    // OK copied both ticks into sel: contacts on, other data off.
    EXPECT_EQ(sel, (TransferObjSel{1, 0}));
}

TEST_F(LinkWindows, PasswordPromptIsMaskedEmptyAndGivesTheTrimmedEntry)
{
    ctx.run.passWordText = u"4711";  // given before: never shown again
    for (const int lang : {1, 2}) {
        useLanguage(lang);
        FrmPassWord window(ctx);
        EXPECT_EQ(window.windowTitle(), text(3100));
        EXPECT_EQ(child<QLabel>(window, "Label1")->text(), text(3101));
        auto* entry = child<QLineEdit>(window, "Text1");
        // Password echo mode hides the typing; the stored password from earlier is not filled in.
        EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(entry->text().isEmpty());
        EXPECT_EQ(child<QPushButton>(window, "CommandOK")->text(), text(90000));
        EXPECT_EQ(child<QPushButton>(window, "CommandCancel")->text(), text(90001));
        picture(window, lang == 1 ? "frm_pass_word_english.png" : "frm_pass_word_chinese.png");
        window.hide();

        // ask returns only after a button is pressed, so it runs an event loop; the typing and the
        // click are queued with a zero timer to run inside that loop.
        QTimer::singleShot(0, &window, [&] {
            entry->setText("12ab  ");
            child<QPushButton>(window, "CommandOK")->click();
        });
        // Trailing spaces are dropped: 12ab followed by two spaces comes back as 12ab.
        EXPECT_EQ(window.ask(), std::optional<std::u16string>(u"12ab"));
        EXPECT_TRUE(entry->text().isEmpty()) << "the window keeps nothing";

        QTimer::singleShot(0, &window, [&] {
            entry->setText("12ab");
            child<QPushButton>(window, "CommandCancel")->click();
        });
        // Cancel gives no value even with text typed.
        EXPECT_EQ(window.ask(), std::nullopt);
    }
}

TEST_F(LinkWindows, RadioInformationWindowShowsTheRecordInTheLanguagesGroup)
{
    RadioInfoData info;
    info.InfoIdText = u"EU1";
    // assignWithNul fills the record's fixed-size text fields.
    info.InfoSerial.assignWithNul(u"SN-20240301-0042");
    info.InfoDate1.assignWithNul(u"2024-03-01");
    info.InfoDate2.assignWithNul(u"2024-09-12");
    info.InfoText.assignWithNul(u"Replaced the battery contacts and the volume knob");
    info.InfoMark.assignWithNul(u"03-1-E-1");
    info.InfoText2.assignWithNul(u"DEALER-7");
    info.InfoDate3.assignWithNul(u"2024-03-10");
    info.InfoDate4.assignWithNul(u"2024-04-01");
    info.InfoText3.assignWithNul(u"J. Smith");
    // Model code, band number 34 and hardware version of the radio.
    const RadioIdentity radio{u"K414T", 34, u"V101"};

    struct Case {
        int lang;
        const char* serialCaption;
        const char* picture;
    };
    // Language 3 is checked but not pictured; language 4 has its own title and caption texts,
    // while the record's values read the same in every language.
    for (const Case c : {Case{1, "Serial Number", "frm_emg_english.png"}, Case{3, "Serial Number", nullptr},
                         Case{4, "序列号", "frm_emg_german.png"}}) {
        SCOPED_TRACE(c.lang);
        useLanguage(c.lang);
        FrmEMG window(ctx, info, radio);
        EXPECT_EQ(window.windowTitle(), c.lang == 4 ? "嵌入信息" : "Embedded Message");
        EXPECT_EQ(child<QLabel>(window, "Label3_1")->text(), QString::fromUtf8(c.serialCaption));
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_1")->text(), "SN-20240301-0042");
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_0")->text(), "EU1");
        EXPECT_EQ(child<QPlainTextEdit>(window, "TextBox1_4")->toPlainText(),
                  "Replaced the battery contacts and the volume knob");
        EXPECT_TRUE(child<QLineEdit>(window, "TextBox1_5")->text().isEmpty());
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_11")->text(), "J. Smith");
        // The model and band combos are chosen from the identity's model code and band 34, not
        // from the record.
        EXPECT_EQ(child<QComboBox>(window, "Combo1_0")->currentText(), "QM73_B-VHF");
        EXPECT_EQ(child<QComboBox>(window, "Combo1_1")->currentText(), "Band 3");
        EXPECT_EQ(child<QLineEdit>(window, "Text2")->text(), qs(bandShowText(34)));
        // TextBox1_8 sits inside the Frame1 group box and shows InfoText2.
        EXPECT_EQ(child<QGroupBox>(window, "Frame1")->findChild<QLineEdit*>("TextBox1_8")->text(), "DEALER-7");
        EXPECT_EQ(child<QPushButton>(window, "CommandClose")->text(), text(90002));
        // A null picture name skips the screenshot.
        if (c.picture)
            picture(window, c.picture);
    }
}

TEST_F(LinkWindows, BasicInformationShowsTheCurrentDatasModelBandAndVersion)
{
    // The window reads the band and hardware version from the context, so both are set before it
    // is built.
    selectBand(ctx.band, 32);
    ctx.run.hardwareVersionText = u"V101";
    for (const int lang : {1, 5}) {
        useLanguage(lang);
        FrmNormal window(ctx);
        EXPECT_EQ(window.windowTitle(), text(30000));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(child<QLabel>(window, ("Label2_" + std::to_string(i)).c_str())->text(), text(30010 + i));
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_0")->text(), qs(modelShowName(u"K414T", 32)));
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_1")->text(), qs(bandShowText(32)));
        // The stored V101 is shown with a dot after its first digit.
        EXPECT_EQ(child<QLineEdit>(window, "TextBox1_2")->text(), "V1.01");
        EXPECT_EQ(child<QPushButton>(window, "CommandClose")->text(), text(90002));
        picture(window, lang == 1 ? "frm_normal_english.png" : "frm_normal_russian.png");
    }
}

TEST_F(LinkWindows, PortDialogListsThePortsAndKeepsTheChoiceOnOk)
{
    // The lister lambdas capture present by reference, so each refresh sees the list as the test
    // last changed it.
    std::vector<std::u16string> present{u"/dev/ttyS0", u"/dev/ttyUSB0"};
    ctx.settings.user.comPort = u"/dev/ttyUSB0";
    for (const int lang : {1, 3}) {
        useLanguage(lang);
        FrmComSet window(ctx, [&] { return present; });
        EXPECT_EQ(window.windowTitle(), text(1401));
        EXPECT_EQ(child<QLabel>(window, "Label2")->text(), text(1402));
        auto* box = child<QComboBox>(window, "List1");
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(1), "/dev/ttyUSB0");
        EXPECT_EQ(box->currentIndex(), 1) << "the saved port chosen";
        picture(window, lang == 1 ? "frm_com_set_english.png" : "frm_com_set_tchinese.png");
    }

    FrmComSet window(ctx, [&] { return present; });
    auto* box = child<QComboBox>(window, "List1");
    box->setCurrentIndex(0);
    window.refresh();  // nothing changed: the user's choice stays
    EXPECT_EQ(box->currentText(), "/dev/ttyS0");
    present = {u"/dev/ttyS0", u"/dev/ttyACM0"};  // one port gone, another come
    // With the list changed, the choice goes back to the saved port even though it is no longer
    // listed: it shows as edit text while the list holds only the two present ports.
    window.refresh();
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "/dev/ttyACM0");
    EXPECT_EQ(box->currentText(), "/dev/ttyUSB0") << "back on the saved port, which is gone";
    present.push_back(u"/dev/ttyUSB0");
    // The saved port, listed again at the end as index 2, is chosen once more.
    window.refresh();
    EXPECT_EQ(box->currentIndex(), 2);

    box->setCurrentIndex(1);
    // OK stores the choice both in the settings in memory and in the setup file.
    child<QPushButton>(window, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/ttyACM0");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/ttyACM0");

    // Cancel keeps nothing; OK with an empty box means no port, the file left alone.
    FrmComSet again(ctx, [&] { return present; });
    child<QComboBox>(again, "List1")->setCurrentIndex(0);
    child<QPushButton>(again, "CommandCancel")->click();
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/ttyACM0");
    FrmComSet none(ctx, [&] { return present; });
    // Edit text of a single space counts as empty once trimmed.
    child<QComboBox>(none, "List1")->setEditText(" ");
    child<QPushButton>(none, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.user.comPort, u"");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/ttyACM0");
}

// A device path the system does not list (a udev link, a pseudo-terminal):
// a saved one is shown and kept, and one typed in is taken.
TEST_F(LinkWindows, PortDialogTakesAndKeepsPathsItDoesNotList)
{
    // A saved path absent from the lister's output.
    ctx.settings.user.comPort = u"/dev/serial/by-id/usb-radio-if00-port0";
    std::vector<std::u16string> present{u"/dev/ttyS0"};
    FrmComSet window(ctx, [&] { return present; });
    auto* box = child<QComboBox>(window, "List1");
    // It is shown as the box's edit text, not added as an item.
    EXPECT_EQ(box->currentText(), "/dev/serial/by-id/usb-radio-if00-port0");
    picture(window, "frm_com_set_unlisted.png");
    // The line edit is at least as wide as the path's pixel width in the box's font.
    EXPECT_GE(box->lineEdit()->width(), box->fontMetrics().horizontalAdvance(box->currentText()))
        << "the saved path shown whole";
    child<QPushButton>(window, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/serial/by-id/usb-radio-if00-port0");

    FrmComSet typed(ctx, [&] { return present; });
    box = child<QComboBox>(typed, "List1");
    // The spaces around the typed path are trimmed when OK takes it.
    box->setEditText(" /dev/pts/7 ");
    typed.refresh();  // the ports as they were: the typing stays
    child<QPushButton>(typed, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/pts/7");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/pts/7");
    EXPECT_EQ(box->count(), 1) << "a typed path does not join the list";
}

TEST_F(LinkWindows, LogViewerOffersAPageBeyondEveryFullThousandAndListsEachPagesLines)
{
    struct Case {
        std::size_t lines;
        int pages;
        int linesOnLastPage;
    };
    // Each case gives lines logged, pages offered and lines on the last page: 999 lines fit on one
    // page, 1000 fill it and add an empty second page, 2001 give two full pages and one line on a
    // third.
    const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {999, 1, 999}, {1000, 2, 0}, {2001, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        CommLog log;
        for (std::size_t i = 0; i < c.lines; ++i)
            log.addLogBytes(std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)}, CommLog::Direction::Received);
        FrmShowLog window(ctx, log);
        auto* pages = child<QComboBox>(window, "Combo1");
        auto* list = child<QListWidget>(window, "List1");
        ASSERT_EQ(pages->count(), c.pages);
        // The first page is shown at start, holding up to PageLines lines.
        EXPECT_EQ(list->count(), std::min<int>(static_cast<int>(c.lines), FrmShowLog::PageLines));
        // Choosing the last page in the combo refills the list.
        pages->setCurrentIndex(c.pages - 1);
        ASSERT_EQ(list->count(), c.linesOnLastPage);
        if (c.linesOnLastPage > 0) {
            const std::size_t last = c.lines - 1;
            // Items read as the line's overall index, two dashes, then the log line: with 2001
            // lines the only item on page 3 begins 2000--.
            EXPECT_EQ(list->item(c.linesOnLastPage - 1)->text(),
                      QString::number(last) + "--" + qs(log.lines()[last]));
        }
    }
}

} // namespace
} // namespace qm
