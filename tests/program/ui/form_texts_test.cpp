// Language texts and the user-interface font applied to a window by the
// tags of its controls.

#include "program/ui/form_texts.h"
#include "program/language.h"
#include "program/program_context.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// Fetches the shared application, which must exist before any widget is made.
QApplication& application() { return test::qtApplication(); }

// Fixture: a temporary program folder with two language files and a context built from it and a
// config folder. Every test's controls are children of form.
class FormTexts : public ::testing::Test {
protected:
    FormTexts()
    {
        std::filesystem::create_directories(dir / "language");
        // Each English key under [OTHER] maps to the text the tests expect. Key 1003 carries a
        // mnemonic ("&Save"), which the tool bar test needs.
        std::ofstream(dir / "language" / "english.ini")
            << "[OTHER]\n0=Zero\n5=Frame\n12=Twelve\n1001=New\n1002=Open\n1003=&Save\n1041=Read\n2300=Model\n90002=Close\n";
        // The German file defines only 1001, so every other key falls back to the English text, as
        // the menu test shows.
        std::ofstream(dir / "language" / "German.ini") << "[OTHER]\n1001=Neu\n";
    }

    // A control of the form with a designed text and tag.
    template <typename Control>
    Control* add(const QString& text, const QString& tag)
    {
        auto* control = new Control(text, &form);
        // setFormLang reads the tag from the LangTagProperty dynamic property.
        control->setProperty(LangTagProperty, tag);
        return control;
    }

    QApplication& app = application();  // before any widget
    test::TempDir dir, config;
    // dir and config are declared before ctx, so their folders exist when the context is built
    // from their paths.
    ProgramContext ctx{dir.path(), config.path()};
    QWidget form;
};

TEST_F(FormTexts, LabelsShowTheTextOfANumericTag)
{
    // The form's own tag, 2300, sets its window title to "Model".
    setLangTag(form, langKey(2300));
    auto* numbered = add<QLabel>("designed", "1001");
    // For labels, even tag "0" is looked up and gives "Zero". A word or an empty tag leaves the
    // designed text unchanged.
    auto* zero = add<QLabel>("designed", "0");
    auto* word = add<QLabel>("designed", "abc");
    auto* none = add<QLabel>("designed", "");
    setFormLang(form, ctx);
    EXPECT_EQ(form.windowTitle(), "Model");
    EXPECT_EQ(numbered->text(), "New");
    EXPECT_EQ(zero->text(), "Zero");  // a label shows text 0
    EXPECT_EQ(word->text(), "designed");
    EXPECT_EQ(none->text(), "designed");
}

TEST_F(FormTexts, OtherControlsGoByTheLeadingNumberAboveZero)
{
    // Other controls work differently. Tag "0", an empty tag and a word all keep the designed
    // text. "12x" uses its leading number 12 and gives "Twelve". A group box's title follows tag 5
    // and becomes "Frame".
    auto* zero = add<QPushButton>("designed", "0");
    auto* none = add<QPushButton>("designed", "");
    auto* word = add<QPushButton>("designed", "abc");
    auto* leading = add<QPushButton>("designed", "12x");
    auto* frame = add<QGroupBox>("designed", "5");
    // Tool tips written as numbers are translated ("1002" becomes "Open"); a tool tip that is not
    // a number ("Up") is kept.
    zero->setToolTip("1002");
    none->setToolTip("Up");
    setFormLang(form, ctx);
    EXPECT_EQ(zero->text(), "designed");
    EXPECT_EQ(none->text(), "designed");
    EXPECT_EQ(word->text(), "designed");
    EXPECT_EQ(leading->text(), "Twelve");
    EXPECT_EQ(frame->title(), "Frame");
    EXPECT_EQ(zero->toolTip(), "Open");
    EXPECT_EQ(none->toolTip(), "Up");
}

TEST_F(FormTexts, MenuEntriesKeepTheirNumberForTheNextLanguage)
{
    auto* menuBar = new QMenuBar(&form);
    // The menu title is designed as the number "1001". After translation, that number is kept on
    // the menu action's tag property, so a second setFormLang can look it up again.
    QMenu* file = menuBar->addMenu("1001");
    QAction* open = file->addAction("designed");
    // An action tagged explicitly gets key 1002. The untagged "Plain" action is left alone.
    setLangTag(*open, langKey(1002));
    QAction* plain = file->addAction("Plain");

    setFormLang(form, ctx);
    EXPECT_EQ(file->title(), "New");
    EXPECT_EQ(file->menuAction()->property(LangTagProperty).toString(), "1001");
    EXPECT_EQ(open->text(), "Open");
    EXPECT_EQ(plain->text(), "Plain");

    // Index 4 selects the language whose file has 1001=Neu. Applying it retranslates the menu from
    // the kept tag.
    ctx.settings.language = languageOfIndex(4);
    setFormLang(form, ctx);
    EXPECT_EQ(file->title(), "Neu");
    EXPECT_EQ(open->text(), "Open");  // German lacks it: English
}

TEST_F(FormTexts, ToolBarAndTabToolTipsDesignedAsNumbers)
{
    auto* toolBar = new QToolBar(&form);
    QAction* read = toolBar->addAction("r");
    // The tool tip is set to the text of key 1041 in the form langKeyText produces. setFormLang
    // replaces it with the translated text.
    read->setToolTip(langKeyText(langKey(1041)));
    QAction* up = toolBar->addAction("u");
    up->setToolTip("Up");
    QAction* save = toolBar->addAction("s");
    save->setToolTip(langKeyText(langKey(1003)));
    auto* tabs = new QTabBar(&form);
    tabs->addTab("designed");
    // A tab's tag is carried in its tab data, and its tool tip is written as a number.
    tabs->setTabData(0, "1001");
    tabs->setTabToolTip(0, "1002");

    setFormLang(form, ctx);
    EXPECT_EQ(read->toolTip(), "Read");
    EXPECT_EQ(up->toolTip(), "Up");
    EXPECT_EQ(save->toolTip(), "Save");  // the menu caption without its mnemonic
    EXPECT_EQ(tabs->tabText(0), "New");
    EXPECT_EQ(tabs->tabToolTip(0), "Open");

    setFormLang(form, ctx);  // a text is no number: applying again keeps it
    EXPECT_EQ(read->toolTip(), "Read");
}

TEST_F(FormTexts, ControlsTakeTheFormFont)
{
    ctx.settings.user.softFont = u"DejaVu Serif";
    auto* label = add<QLabel>("x", "");
    // The label gets its own family and a 31-point size. Applying the form language overrides both
    // with the form's font.
    QFont own = label->font();
    own.setFamily("Other");
    own.setPointSize(31);
    label->setFont(own);

    setFormLang(form, ctx);
    EXPECT_EQ(form.font().family(), "DejaVu Serif");
    EXPECT_EQ(label->font().family(), "DejaVu Serif");
    EXPECT_EQ(label->font().pointSize(), form.font().pointSize());

    QFont larger = form.font();
    larger.setPointSize(form.font().pointSize() + 5);
    // After the form font grows, the label's size follows. This shows the label inherits the form
    // font rather than keeping a copy of it.
    form.setFont(larger);
    EXPECT_EQ(label->font().pointSize(), larger.pointSize());  // follows the form
}

TEST_F(FormTexts, FontNameAppliesToTextControlsAndKeepsSizes)
{
    auto* button = add<QPushButton>("b", "");
    // Unlike setFormLang, setFormFont keeps the button's designed size of 20 and its bold style,
    // and changes only the family.
    QFont designed = button->font();
    designed.setPointSize(20);
    designed.setBold(true);
    button->setFont(designed);
    auto* toolBar = new QToolBar(&form);
    QFont toolBarFont = toolBar->font();
    toolBarFont.setFamily("Tool Font");
    toolBar->setFont(toolBarFont);

    setFormFont(form, ctx);  // no font name: nothing changes
    EXPECT_EQ(button->font().family(), designed.family());

    ctx.settings.user.softFont = u"DejaVu Serif";
    setFormFont(form, ctx);
    EXPECT_EQ(form.font().family(), "DejaVu Serif");
    EXPECT_EQ(button->font().family(), "DejaVu Serif");
    EXPECT_EQ(button->font().pointSize(), 20);
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(toolBar->font().family(), "Tool Font");  // not a text control
}

TEST_F(FormTexts, CloseButtonCaption)
{
    auto* close = new QPushButton("designed", &form);
    // setCloseCaption finds the button by this object name. It takes the English text of key
    // 90002, which is "Close".
    close->setObjectName("CommandClose");
    setCloseCaption(form, ctx);
    EXPECT_EQ(close->text(), "Close");
}

} // namespace
} // namespace qm
