// The signalling windows on the offscreen platform: DTMF, its special-code
// dialog, 2-tone and alert as the user sees them (a picture of each,
// <window>_<language>.png in the build folder's screenshots).

#include "editors/signalling/ui/alert_form.h"
#include "editors/signalling/ui/dtmf_form.h"
#include "editors/signalling/ui/dtmf_special_dialog.h"
#include "editors/signalling/ui/two_tone_form.h"

#include "app/help_tips.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "codeplug/data_set.h"
#include "common/help_tip_requests.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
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

using test::RecordedTips;

class SignallingForms : public ::testing::Test {
protected:
    SignallingForms()
    {
        initAllData(ctx);
        DataSet& d = *ctx.working;
        // Channels 1 and 3 analog, 2 digital.
        for (int i : {0, 1, 2}) {
            ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
            ch.Valid = 1;
            ch.Type = i == 1 ? 1 : 0;
            ch.Name.assign(i == 1 ? u"Digi 2" : i == 0 ? u"Ana 1" : u"Ana 3");
        }
    }

    void useLanguage(int langIndex)
    {
        ctx.settings.language = languageOfIndex(langIndex);
        texts.forget();
    }
    static QString shot(const char* window, int langIndex)
    {
        return QStringLiteral("%1_%2").arg(QLatin1String(window),
                                           QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0));
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    RecordedTips tips;
    test::ScriptedUi ui;
};

TEST_F(SignallingForms, EveryWindowShowsItsTextsWhole)
{
    for (int langIndex : {1, 2, 3, 4, 5}) {
        useLanguage(langIndex);
        const bool picture = langIndex == 1 || langIndex == 5;
        {
            DtmfForm form(ctx, texts, ui, tips, {});
            test::expectRealTextsShownWhole(form);
            if (picture)
                test::saveScreenshot(form, shot("FrmDTMF", langIndex));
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
    }
}

} // namespace
} // namespace qm
