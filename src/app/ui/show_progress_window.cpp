/*
 * Builds the progress window as a dialog-style child of its owner: a word-wrapped label over two
 * bars, each running 0 to 100 and starting at 0. The language texts and font are applied after the
 * layout is filled. Every close request is refused, so the window goes away only when its owner
 * hides or deletes it.
 */
#include "app/ui/show_progress_window.h"

#include "program/ui/form_texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qm {
namespace {

// 5055 twips at 15 twips per pixel gives 337 pixels.
constexpr int BarWidth = 337;  // 5055 twips

QProgressBar* makeBar(const char* name)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setMinimumWidth(BarWidth);
    return bar;
}

} // namespace

ShowProgressWindow::ShowProgressWindow(const ProgramContext& ctx, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_ShowProgress"));
    setLangTag(*this, langKey(30610));
    text_ = new QLabel;
    text_->setObjectName(QStringLiteral("Label1"));
    text_->setWordWrap(true);
    partsBar_ = makeBar("ProgressBar1_0");
    stepsBar_ = makeBar("ProgressBar1_1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(partsBar_);
    layout->addWidget(stepsBar_);
    // Applied last, so the label and both bars are already children and receive the texts and
    // font.
    setFormLang(*this, ctx);
}

void ShowProgressWindow::setText(const QString& text) { text_->setText(text); }

// Qt sends close() through closeEvent too, so even the program's own close() cannot shut the
// window.
void ShowProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

} // namespace qm
