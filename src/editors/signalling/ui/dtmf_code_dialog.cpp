/*
 * A small dialog for the special DTMF code. Its kind list offers only "ANI", and its code box
 * takes at most three digits under CalledCodeRule. PadOnLeave pads the box to three digits
 * whenever it loses focus, and calledCode pads once more when the code is read, so a short entry
 * still gives three digits. OK only accepts the dialog; the caller reads calledCode afterwards.
 */
#include "editors/signalling/ui/dtmf_code_dialog.h"

#include "common/lang_texts.h"
#include "editors/signalling/dtmf_codes.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/form_parts.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {
namespace {

constexpr auto Caption = langKey(3004);
constexpr auto KindCaption = langKey(60064, LangSection::Option);
constexpr auto CalledCaption = langKey(60076, LangSection::Option);

// Fills a box left with fewer than three digits.
class PadOnLeave final : public QObject {
public:
    // Parented to the box, so the filter is deleted together with it.
    explicit PadOnLeave(QLineEdit& box) : QObject(&box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // The filter is installed only on the QLineEdit passed to the constructor, so watched
            // is always that box.
            auto* box = static_cast<QLineEdit*>(watched);
            box->setText(qtext(padToThree(box->text().toStdU16String())));
        }
        // Returning false lets the focus-out event still reach the box.
        return false;
    }
};

} // namespace

DtmfSpecialDialog::DtmfSpecialDialog(const ProgramContext& ctx, const LangTexts& texts, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setWindowTitle(qtext(texts.text(Caption)));
    auto* layout = new QVBoxLayout(this);

    auto* kindRow = new QHBoxLayout;
    auto* kind = newChoice(QStringLiteral("Combo1_0"), {});
    kind->addItem(QStringLiteral("ANI"));
    kindRow->addWidget(newCaption(texts.text(KindCaption), QStringLiteral("Label1")));
    kindRow->addWidget(kind, 1);
    layout->addLayout(kindRow);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);

    // The code box, shown while "ANI" is chosen (the only kind there is).
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* calledRow = new QHBoxLayout(frame);
    called_ = newBox(QStringLiteral("Text1"), {});
    filterBox(*called_, CalledCodeRule, true);
    // The box starts at "000".
    called_->setText(QStringLiteral("000"));
    new PadOnLeave(*called_);
    calledRow->addWidget(newCaption(texts.text(CalledCaption), QStringLiteral("Label2")));
    calledRow->addWidget(called_, 1);
    layout->addWidget(frame);

    kind->setCurrentIndex(0);
    connect(&ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Padded here as well, because the box may still hold fewer than three digits if focus never left
// it before OK.
std::u16string DtmfSpecialDialog::calledCode() const { return padToThree(called_->text().toStdU16String()); }

} // namespace qm
