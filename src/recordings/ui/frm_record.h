#pragma once
// "FrmRecord", the recording window (Tools > Recordings): the filter and
// the port on top, the list area below with the page of recordings, the
// playback line and progress, the page, play and export buttons. Its state
// and rules are RecordingWindow's; this binds them to widgets and timers.

#include "recordings/recording_window.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace qm {

class PortBox;
class SerialRecordLink;

// The player and the port and drive lists of the window; none: the
// system's.
struct FrmRecordParts {
    AudioPlayer* player = nullptr;
    std::function<std::vector<std::u16string>()> listPorts;
    std::function<std::vector<std::filesystem::path>()> driveCandidates;
};

class FrmRecord : public QDialog {
    Q_OBJECT
public:
    FrmRecord(ProgramContext& ctx, CommLog& commLog, UserInterface& ui, FrmRecordParts parts = {},
              QWidget* parent = nullptr);
    ~FrmRecord() override;

    RecordingWindow& model() { return *model_; }
    SerialRecordLink& link() { return *link_; }
    // Shows the model's state.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void build();
    void applyTexts();
    void readControls();
    void showControls();
    int selectedRow() const;
    void act(const std::function<void()>& action);

    std::unique_ptr<AudioPlayer> ownPlayer_;
    std::unique_ptr<SerialRecordLink> link_;
    std::unique_ptr<RecordingWindow> model_;

    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QCheckBox*, 2> check1_{};
    std::array<QDateTimeEdit*, 2> picker_{};
    std::array<QLabel*, 2> label2_{};
    std::array<QLabel*, 2> label7_{};
    std::array<QLabel*, 2> label8_{};
    std::array<QLineEdit*, 4> text2_{};
    QLineEdit* text1_ = nullptr;
    QLabel* label5_ = nullptr;
    std::array<QLabel*, 2> label4_{};
    std::array<QComboBox*, 2> combo3_{};
    QLabel* label3_ = nullptr;
    PortBox* combo2_ = nullptr;
    QPushButton* allFile_ = nullptr;
    QPushButton* log_ = nullptr;  // hidden: the window switches the log off
    QLabel* label1_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* label6_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* exportAll_ = nullptr;
    std::array<QTimer*, 4> timers_{};
    bool syncing_ = false;
};

} // namespace qm
