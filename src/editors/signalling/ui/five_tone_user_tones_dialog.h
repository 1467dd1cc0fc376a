#pragma once
// "Frm5ToneDefTS", the tones of digits 0..F of the user-defined 5-tone
// standard: two columns of eight boxes (0..7, 8..F), Cancel and OK. Each
// box takes digits and "."; a box left is brought within 288.5..3106.0 Hz.
// OK stores the boxes into the 5-tone window's working copy; Cancel and
// the title bar store nothing.

#include "editors/signalling/five_tone_user_tones.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;

namespace qm {

struct ProgramContext;
class LangTexts;

class FiveToneUserTonesDialog : public QDialog {
    Q_OBJECT
public:
    FiveToneUserTonesDialog(const ProgramContext& ctx, const LangTexts& texts,
                            std::array<std::int16_t, UserToneCount>& tones, QWidget* parent = nullptr);
    ~FiveToneUserTonesDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBoxes();
    void ok();

    FiveToneUserTones model_;
    std::array<std::int16_t, UserToneCount>& tones_;
    std::array<QLineEdit*, UserToneCount> boxes_{};
};

} // namespace qm
