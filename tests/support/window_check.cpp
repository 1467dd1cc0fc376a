/*
 * Shared checks for the program's windows. expectRealTextsShownWhole shows the window and checks
 * that every visible label, button, line edit and tree has text that is not just a number and has
 * room for it. shownTexts gathers every text a user could see, including pages not chosen yet.
 * textsLeftInEnglish uses it with the language files to find untranslated texts. showWhole grows a
 * window until its scrolled content fits, and saveScreenshot saves an image of it.
 */
#include "support/window_check.h"

#include "program/language.h"
#include "program/program_context.h"
#include "support/qt_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qm::test {
namespace {

// Blank text fails, and so does text that reads as a whole integer: "12" fails while "12 V"
// passes.
bool isRealText(const QString& text)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    return !text.trimmed().isEmpty() && !isNumber;
}

// The title bar shows the title in the window system's font, for which the
// window's own stands in, beside the bar's icon and its three buttons.
void expectTitleShownWhole(const QWidget& window)
{
    // Each of the four pieces is taken as a square of the title bar's height. With a 30-pixel bar
    // and a title 200 pixels wide, the window must be at least 320 wide.
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    EXPECT_GE(window.width(), window.fontMetrics().horizontalAdvance(window.windowTitle()) + 4 * bar)
        << window.objectName().toStdString() << ": title " << window.windowTitle().toStdString() << " is cut";
}

// What a text needs in that font, in whole pixels: texts are laid out in
// fractions of a pixel, and one a fraction too wide for its room is cut.
int textWidth(const QFont& font, const QString& text)
{
    // Rounds up: an advance of 100.2 needs 101 pixels.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The box draws its text within its contents, 2 pixels in from either side;
// a text wider than that, its width rounded, scrolls.
void expectTextShownWhole(const QLineEdit& box)
{
    // The option is filled as the line edit fills it for painting, so subElementRect gives the
    // same contents rectangle the text is drawn in.
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.contentsRect();
    frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box).marginsRemoved(box.textMargins());
    constexpr int TextMargin = 2;
    // With contents 100 wide, the rounded text width plus one may be at most 96.
    EXPECT_LE(qRound(QFontMetricsF(box.font()).horizontalAdvance(box.text())) + 1, contents.width() - 2 * TextMargin)
        << box.objectName().toStdString() << ": " << box.text().toStdString() << " is cut";
}

// Each item the tree shows, in its own font, with the style's margin on
// either side of its text, within its column and the tree's view.
void expectItemsShownWhole(const QTreeView& tree, const QModelIndex& parent)
{
    const QAbstractItemModel& model = *tree.model();
    // One pixel is added to the focus-frame margin on each side of the text.
    const int margin = tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            const QRect rect = tree.visualRect(index);
            if (rect.isEmpty())
                continue;  // in a closed branch or a hidden column
            // Only the part of the cell inside the viewport counts. A cell from x 50 to 249 in a
            // 200-pixel viewport shows 150 pixels.
            const int shown = std::min(rect.right(), tree.viewport()->width() - 1) - rect.left() + 1;
            // An item without its own font is measured in the tree's font.
            const QVariant font = index.data(Qt::FontRole);
            const QString text = index.data().toString();
            EXPECT_LE(textWidth(font.isValid() ? font.value<QFont>() : tree.font(), text) + 2 * margin, shown)
                << tree.objectName().toStdString() << ": " << text.toStdString() << " is cut";
        }
        // Children hang from column 0. Rows of closed branches give empty rectangles and are
        // skipped by the test above.
        expectItemsShownWhole(tree, model.index(row, 0, parent));
    }
}

// The control is shown, or will be once its tab is chosen.
bool shownOnItsTab(const QWidget& control, const QWidget& window)
{
    // Walks from the control up to the window. A hidden widget counts as not shown unless its
    // parent is a stacked widget, where it is a page waiting to be chosen.
    for (const QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

// A label for one part of a control: "tabs tab 2" for a control named "tabs".
std::string at(const QObject& control, const char* what, int n)
{
    return control.objectName().toStdString() + " " + what + " " + std::to_string(n);
}

// Collects the values of "key=value" lines. Lines starting with ';' and lines without '=' are
// skipped. A value in matching quotes loses them: "Save" in double quotes gives Save. A file that
// fails to open fails the test.
QSet<QString> languageFileTexts(const ProgramContext& ctx, std::string_view langFile)
{
    QFile file(QString::fromStdU16String(languageFilePath(ctx, langFile).u16string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << langFile;
    QSet<QString> texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        QString text = line.mid(equals + 1).trimmed();
        if (text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\''))
            text = text.mid(1, text.size() - 2);
        texts.insert(text);
    }
    return texts;
}

} // namespace

void expectRealTextsShownWhole(QWidget& window)
{
    // Shows the window and runs pending events first, so layouts have set the sizes compared
    // below.
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(isRealText(window.windowTitle())) << window.objectName().toStdString();
    expectTitleShownWhole(window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Labels that show an image have no text to check.
            if (!label->pixmap().isNull())
                continue;
            // Labels marked with NumberLabelProperty may show a bare number.
            if (!label->property(NumberLabelProperty).toBool()) {
                EXPECT_TRUE(isRealText(label->text())) << name;
            }
            // A wrapped label must be tall enough for its text at its width; any other label must
            // be as wide as its size hint.
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_TRUE(isRealText(button->text())) << name;
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            expectTextShownWhole(*box);
        } else if (auto* tree = qobject_cast<QTreeView*>(control)) {
            expectTreeItemsShownWhole(*tree);
        }
    }
}

void expectTreeItemsShownWhole(const QTreeView& tree) { expectItemsShownWhole(tree, tree.rootIndex()); }

// Each text is paired with a name saying where it is, and the window title comes first under
// "title". Unlike the check above, pages that are not chosen yet are included.
std::vector<ShownText> shownTexts(const QWidget& window)
{
    std::vector<ShownText> texts{{"title", window.windowTitle()}};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!shownOnItsTab(*control, window))
            continue;
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            texts.push_back({name, label->text()});
        } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
            texts.push_back({name, button->text()});
        } else if (auto* frame = qobject_cast<const QGroupBox*>(control)) {
            texts.push_back({name, frame->title()});
        } else if (auto* tabs = qobject_cast<const QTabWidget*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Hidden tabs are left out, but every item of a drop-down list is listed.
                if (tabs->isTabVisible(i))
                    texts.push_back({at(*tabs, "tab", i), tabs->tabText(i)});
            }
        } else if (auto* list = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i)
                texts.push_back({at(*list, "item", i), list->itemText(i)});
        } else if (auto* grid = qobject_cast<const QTableView*>(control)) {
            const QAbstractItemModel& model = *grid->model();
            // A table gives each column's header, then that column's cells, named "name
            // row,column".
            for (int column = 0; column < model.columnCount(); ++column) {
                texts.push_back({at(*grid, "title", column), model.headerData(column, Qt::Horizontal).toString()});
                for (int row = 0; row < model.rowCount(); ++row) {
                    texts.push_back({name + " " + std::to_string(row) + "," + std::to_string(column),
                                     model.index(row, column).data().toString()});
                }
            }
        }
    }
    return texts;
}

std::vector<ShownText> textsLeftInEnglish(const QWidget& window, const ProgramContext& ctx)
{
    // Texts present in the English file but absent from the current language's file. When the
    // current language is English the set is empty and nothing is reported.
    const QSet<QString> englishOnly =
        languageFileTexts(ctx, EnglishLanguageFile) - languageFileTexts(ctx, ctx.settings.language.langFile);
    std::vector<ShownText> left;
    for (ShownText& shown : shownTexts(window)) {
        if (englishOnly.contains(shown.text))
            left.push_back(std::move(shown));
    }
    return left;
}

void showWhole(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    // Only a scroll area that is a direct child of the window is considered.
    auto* scroll = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!scroll || !scroll->widget())
        return;
    const QSize hidden = scroll->widget()->sizeHint() - scroll->viewport()->size();
    // Negative differences are clamped to zero, so the window only grows. A hint of 400×900 in a
    // 400×600 viewport makes it 300 pixels taller.
    window.resize(window.size() + hidden.expandedTo(QSize(0, 0)));
    QApplication::processEvents();
}

void saveScreenshot(QWidget& window, const QString& name)
{
    window.show();
    QApplication::processEvents();
    // The image format follows the ".png" ending, and a failed save fails the test.
    EXPECT_TRUE(window.grab().save(screenshotPath((name + QStringLiteral(".png")).toStdString())))
        << name.toStdString();
}

} // namespace qm::test
