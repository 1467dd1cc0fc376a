// The window of the record dialogs around a small model: the key filter of
// its boxes (typed, pasted and dropped text alike), focus changes reaching
// the model after the event, the widgets following the model, and the step
// buttons reaching the edit frame.

#include "program/ui/record_window.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "support/qt_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Control numbers start at FirstOwnControl. ControlCount, one past the last one, gives the model
// its size.
enum : int { Frequency = FirstOwnControl, Name, Kind, Tick, ControlCount };

// A model with a 9-character number box, a 16-character name box that refuses the bar, a two-item
// choice and a check box with a long caption.
class SmallModel final : public RecordModel {
public:
    SmallModel() : RecordModel(ControlCount)
    {
        form_.define(Frequency, ControlKind::Box, {BoxChars::Number, 9, true});
        form_.define(Name, ControlKind::Box, {BoxChars::NoBar, 16, false});
        form_.define(Kind, ControlKind::Choice);
        form_.define(Tick, ControlKind::Check);
        form_.setItems(Kind, {u"Analog", u"Digital"});
        form_.setText(Tick, u"A rather long caption");
    }
    // Enter and leave calls are recorded here in order, so a test can check their sequence.
    std::vector<std::string> events;

    std::u16string keyField() const override { return form_[Name].text; }
    void writeFields(DataSet&, int) override {}
    // Choosing index 1 disables Name in the form, so the name widget must follow the model and
    // become disabled.
    void choose(int control, int index) override
    {
        RecordModel::choose(control, index);
        form_.setEnabled(Name, index == 0);  // a rule reacting to the choice
    }

protected:
    void show(const DataSet&, const RecordPosition&) override {}
    void boxEntered(int control) override { events.push_back("enter " + std::to_string(control)); }
    // The leave rule rewrites the box text to a fixed value, so a test can check that a change the
    // model makes after the focus leaves is shown in the widget.
    void boxLeft(int control) override
    {
        events.push_back("leave " + std::to_string(control));
        form_.setText(control, u"438.50000");  // the leave rule normalises
    }
};

class NoTexts final : public LangTexts {
public:
    // Each key becomes "T" followed by the last decimal digit of its number. For example, key 1002
    // gives "T2".
    std::u16string text(LangKey key) const override { return u"T" + std::u16string(1, char16_t(u'0' + key.number() % 10)); }
};

// Only form tip requests are recorded; all other tip requests are ignored.
class NoTips final : public HelpTipRequests {
public:
    std::vector<std::u16string> forms;
    void showFormTip(std::u16string_view name) override { forms.emplace_back(name); }
    void showKeyTip(std::u16string_view) override {}
    void showTabTip(int) override {}
    void showControlTip(std::span<const std::u16string>) override {}
};

// A frame that records each store move and then runs an optional hook. The step test uses the hook
// to reload the model or to accept the window while run is going.
class Frame final : public RecordEditFrame {
public:
    std::vector<StoreMove> moves;
    std::function<void()> onStore;
    void store(StoreMove move) override
    {
        moves.push_back(move);
        if (onStore)
            onStore();
    }
};

class RecordWindowTest : public ::testing::Test {
protected:
    RecordWindowTest()
    {
        // The four widgets go into one content widget in the same order as the focus order set
        // below.
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        for (QWidget* w : {static_cast<QWidget*>(frequency), static_cast<QWidget*>(name),
                           static_cast<QWidget*>(kind), static_cast<QWidget*>(tick)})
            layout->addWidget(w);
        window.setContent(content);
        // bind links each model control number to its widget, which is how edits reach the model
        // and model changes reach the widgets.
        window.bind(Frequency, *frequency);
        window.bind(Name, *name);
        window.bind(Kind, *kind);
        window.bind(Tick, *tick);
        const int order[] = {Frequency, Name, Kind, Tick};
        // The first entry of the focus order gets the focus when the window is shown; the first
        // test asserts this.
        window.setFocusOrder(order);
        // Syncing before show makes the widgets start from the model's state, including the check
        // box caption and the choice items.
        window.sync();
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    // Sends a key press straight to the widget. Pending events are then processed, so work queued
    // after a focus change, such as the leave rule, has run before the test checks anything.
    void key(QWidget& target, int k, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&target, &down);
        QApplication::processEvents();
    }

    QApplication& app = test::qtApplication();
    SmallModel model;
    NoTexts texts;
    NoTips tips;
    // The window is declared after the model, texts and tips it takes by reference, so they are
    // built before it.
    RecordWindow window{model, texts, tips, QStringLiteral("Frm_Small"), u"FrmSmall"};
    QLineEdit* frequency = new QLineEdit;
    QLineEdit* name = new QLineEdit;
    QComboBox* kind = new QComboBox;
    QCheckBox* tick = new QCheckBox;
};

TEST_F(RecordWindowTest, BoxesTakeOnlyWhatTheirRuleAllowsHoweverItComes)
{
    ASSERT_EQ(QApplication::focusWidget(), frequency);  // the first of the focus order
    // Trace: "4" gives "4". "a" is refused. "." gives "4.". Backspace removes it, giving "4". Then
    // "5" gives "45".
    key(*frequency, Qt::Key_4, "4");
    key(*frequency, Qt::Key_A, "a");
    key(*frequency, Qt::Key_Period, ".");
    key(*frequency, Qt::Key_Backspace);
    key(*frequency, Qt::Key_5, "5");
    EXPECT_EQ(frequency->text(), "45");
    EXPECT_EQ(model.form()[Frequency].text, u"45");  // each edit reaches the model

    // A paste containing a refused character is rejected as a whole; "12a" does not leave "4512".
    // A paste of allowed characters ("8.5") is appended.
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    frequency->paste();
    EXPECT_EQ(frequency->text(), "45");
    QApplication::clipboard()->setText(QStringLiteral("8.5"));
    frequency->paste();
    EXPECT_EQ(frequency->text(), "458.5");
    // Nine digits replace the selection and fill the box to its limit of 9, so any further
    // character is refused.
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    frequency->selectAll();
    frequency->paste();
    EXPECT_EQ(frequency->text(), "123456789");
    frequency->insert(QStringLiteral("0"));  // a tenth character
    EXPECT_EQ(frequency->text(), "123456789");

    name->setFocus();
    QApplication::processEvents();
    // The name box refuses "|" and accepts "A".
    key(*name, Qt::Key_Bar, "|");
    key(*name, Qt::Key_A, "A");
    EXPECT_EQ(name->text(), "A");
}

TEST_F(RecordWindowTest, EnterMovesOnAndTheLeaveRuleRunsAfterTheFocusChange)
{
    key(*frequency, Qt::Key_4, "4");
    // Return in the number box moves the focus to the name box. The events show the leave rule for
    // the frequency box running before the enter for the name box.
    key(*frequency, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(model.events, (std::vector<std::string>{"enter " + std::to_string(Frequency),
                                                      "leave " + std::to_string(Frequency),
                                                      "enter " + std::to_string(Name)}));
    EXPECT_EQ(frequency->text(), "438.50000");  // the rule's text is shown
    // On entry, the name box's whole text is selected.
    EXPECT_TRUE(name->selectedText() == name->text());
    key(*name, Qt::Key_Return);  // the name box types Enter away, it moves nothing
    EXPECT_EQ(QApplication::focusWidget(), name);
}

TEST_F(RecordWindowTest, WidgetsFollowTheModelAndStepButtonsReachTheFrame)
{
    kind->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to stand in for a user's
    // choice.
    emit kind->activated(1);
    EXPECT_EQ(model.form()[Kind].index, 1);
    EXPECT_FALSE(name->isEnabled());
    // The check box's minimum width covers its caption plus 350 twips.
    EXPECT_GE(tick->minimumWidth(),
              tick->fontMetrics().horizontalAdvance(QStringLiteral("A rather long caption")) + twipsToPixels(350));

    Frame frame;
    RecordPosition p;
    p.caption = u"Small---3";
    p.prevEnabled = true;
    p.nextEnabled = false;
    const auto data = makeDataSet();
    // The first store (Prev) reloads the model with Next enabled. The second store (Ok) accepts
    // the window, which ends run.
    frame.onStore = [&] {
        if (frame.moves.size() == 1) {
            p.nextEnabled = true;
            model.load(*data, p);
        } else {
            window.accept();
        }
    };
    model.load(*data, p);
    // Queued with a zero timeout, so the clicks happen once run is processing events.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_EQ(window.windowTitle(), "Small---3");
        EXPECT_FALSE(window.button(RecordWindow::Button::Next).isEnabled());
        window.button(RecordWindow::Button::Prev).click();
        EXPECT_TRUE(window.button(RecordWindow::Button::Next).isEnabled());
        window.button(RecordWindow::Button::Ok).click();
    });
    window.run(frame);
    EXPECT_EQ(frame.moves, (std::vector{StoreMove::Prev, StoreMove::Ok}));
    EXPECT_EQ(tips.forms, (std::vector<std::u16string>{u"FrmSmall", u"FrmSmall"}));  // on each load

    // Cancel ends run without a store, so the frame still holds only its two moves.
    QTimer::singleShot(0, &window, [&] { window.button(RecordWindow::Button::Cancel).click(); });
    window.run(frame);
    EXPECT_EQ(frame.moves.size(), 2u);
}

} // namespace
} // namespace qm
