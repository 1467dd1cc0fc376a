/*
 * Builds the update dialog's widgets and connects them to UpdateWindow, which holds all of the
 * state. User actions reach the model through the signal handlers. The model reports back through
 * its changed callback, and refresh then copies every shown value from the model into the widgets.
 * The editing half is a separate widget, hidden until the Edit set box is checked. Widgets that
 * only display values are disabled so the user cannot change them.
 */
#include "update/ui/frm_update.h"

#include "common/ui/qt_text.h"
#include "program/language.h"
#include "program/program_context.h"
#include "radio/link/ui/port_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace qm {

namespace {

// Only hexadecimal digits reach the start address box, lower case raised.
class AddressValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites input to the keys that addressKey returns for its characters, dropping any
    // character with no key or with a key below '0'. It then always answers Acceptable, since
    // nothing else is left in the text.
    State validate(QString& input, int&) const override
    {
        QString kept;
        for (const QChar c : input)
            if (const auto k = UpdateWindow::addressKey(c.unicode()); k && *k >= u'0')
                kept.append(QChar(*k));
        input = kept;
        return Acceptable;
    }
};

} // namespace

FrmUpdate::FrmUpdate(ProgramContext& ctx, UpdateState& update, UserInterface& ui, std::vector<std::u16string> ports,
                     UpdateWindow::Writer writer, std::function<void()> deleteBlocks, QWidget* parent)
    : QDialog(parent), ctx_(ctx), model_(ctx, update, ui, std::move(ports), std::move(writer))
{
    setObjectName(QStringLiteral("FrmUpdate"));
    setWindowTitle(qtext(text(31300)));

    // Frame2: the controls the user sees.
    auto* open = new QPushButton(qtext(text(31301)), this);
    open->setObjectName(QStringLiteral("CommandOpenSave"));
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("Label3"));
    fileLabel_->setWordWrap(true);
    model_Text_ = new QLineEdit(this);
    model_Text_->setObjectName(QStringLiteral("Text3_0"));
    model_Text_->setReadOnly(true);
    versionText_ = new QLineEdit(this);
    versionText_->setObjectName(QStringLiteral("Text3_1"));
    versionText_->setReadOnly(true);
    encrypt_ = new QCheckBox(qtext(text(31305)), this);
    encrypt_->setObjectName(QStringLiteral("Check3"));
    // Display only: refresh sets it from the model.
    encrypt_->setEnabled(false);
    ports_ = new PortBox(this);
    ports_->setObjectName(QStringLiteral("Combo1"));
    duplex_ = new QCheckBox(qtext(text(31307)), this);
    duplex_->setObjectName(QStringLiteral("Check2"));
    speeds_ = new QComboBox(this);
    speeds_->setObjectName(QStringLiteral("Combo2"));
    // The item order is the index that is passed to chooseSpeed and read back through speedIndex.
    for (const auto speed : UpdateWindow::Speeds)
        speeds_->addItem(QString::fromUtf16(speed.data(), static_cast<qsizetype>(speed.size())));
    auto* write = new QPushButton(qtext(text(31309)), this);
    write->setObjectName(QStringLiteral("CommandWrite"));
    auto* exit = new QPushButton(qtext(text(31310)), this);
    exit->setObjectName(QStringLiteral("CommandExit"));
    editSet_ = new QCheckBox(qtext(text(31321)), this);
    editSet_->setObjectName(QStringLiteral("EditSet"));

    auto* form = new QFormLayout;
    form->addRow(qtext(text(31303)), model_Text_);
    form->addRow(qtext(text(31304)), versionText_);
    form->addRow(QString(), encrypt_);
    form->addRow(qtext(text(31306)), ports_);
    form->addRow(QString(), duplex_);
    form->addRow(qtext(text(31308)), speeds_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(write);
    buttons->addWidget(exit);
    auto* frame2 = new QVBoxLayout;
    frame2->addWidget(open);
    frame2->addWidget(fileLabel_);
    frame2->addLayout(form);
    frame2->addLayout(buttons);
    frame2->addWidget(editSet_);
    frame2->addStretch();

    // The set editing: tree, Frame1 and the editing buttons.
    editing_ = new QWidget(this);
    editing_->setObjectName(QStringLiteral("SetEditing"));
    tree_ = new QTreeWidget(editing_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    details_ = new QGroupBox(qtext(text(31311)), editing_);
    details_->setObjectName(QStringLiteral("Frame1"));
    start_ = new QLineEdit(details_);
    start_->setObjectName(QStringLiteral("Text2_0"));
    start_->setMaxLength(8);
    start_->setValidator(new AddressValidator(start_));
    length_ = new QLineEdit(details_);
    length_->setObjectName(QStringLiteral("Text2_1"));
    length_->setEnabled(false);
    kind_ = new QButtonGroup(details_);
    auto* kinds = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(qtext(text(31314 + k)), details_);
        option->setObjectName(QStringLiteral("Option1_%1").arg(k));
        option->setEnabled(false);
        // Button ids 0 and 1 are matched against the block info's kind in refresh.
        kind_->addButton(option, k);
        kinds->addWidget(option);
    }
    noEncrypt_ = new QCheckBox(qtext(text(31316)), details_);
    noEncrypt_->setObjectName(QStringLiteral("Check1"));
    noEncrypt_->setEnabled(false);
    kinds->addWidget(noEncrypt_);
    dump_ = new QPlainTextEdit(details_);
    dump_->setObjectName(QStringLiteral("Text1"));
    dump_->setReadOnly(true);
    dump_->setLineWrapMode(QPlainTextEdit::NoWrap);
    dump_->setFont(QFont(QStringLiteral("monospace")));
    auto* detailForm = new QFormLayout;
    detailForm->addRow(qtext(text(31312)), start_);
    detailForm->addRow(qtext(text(31313)), length_);
    auto* detailBox = new QVBoxLayout(details_);
    detailBox->addLayout(detailForm);
    detailBox->addLayout(kinds);
    detailBox->addWidget(dump_);
    auto* editButtons = new QHBoxLayout;
    // edits keeps this order, so edits[0] to edits[3] are save set, add block, delete and bin
    // export in the connections below.
    const std::pair<const char*, int> editNames[] = {
        {"CommandSaveSet", 31317}, {"CommandAddBLock", 31318}, {"CommandDelBolck", 31319}, {"Command_Bin", 31320}};
    std::vector<QPushButton*> edits;
    for (const auto& [name, key] : editNames) {
        auto* button = new QPushButton(qtext(text(key)), editing_);
        button->setObjectName(QLatin1String(name));
        editButtons->addWidget(button);
        edits.push_back(button);
    }
    auto* editLayout = new QVBoxLayout(editing_);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(tree_);
    editLayout->addWidget(details_);
    editLayout->addLayout(editButtons);

    auto* top = new QHBoxLayout(this);
    top->addLayout(frame2);
    top->addWidget(editing_, 1);

    connect(open, &QPushButton::clicked, this, [this] { model_.openSet(); });
    connect(write, &QPushButton::clicked, this, [this] { model_.writeSet(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(ports_, &PortBox::portChosen, this, [this] { model_.choosePort(ports_->port()); });
    // activated fires only on a user choice, not when refresh calls setCurrentIndex, so refresh
    // does not feed back into the model.
    connect(speeds_, &QComboBox::activated, this, [this](int i) { model_.chooseSpeed(i); });
    connect(duplex_, &QCheckBox::toggled, this, [this](bool on) { model_.setDuplex(on); });
    connect(editSet_, &QCheckBox::toggled, this, [this](bool on) {
        editing_->setVisible(on);
        // Lets the dialog shrink or grow to fit as the editing half hides or shows.
        adjustSize();
    });
    // Only user clicks select a block. The setCurrentItem call in refresh does not emit
    // itemClicked.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        model_.selectNode(item->data(0, Qt::UserRole).toString().toStdU16String());
    });
    // Unlike textChanged, textEdited is not emitted by the setText in refresh, so only typing
    // reaches editStartAddress.
    connect(start_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.editStartAddress(t.toStdU16String()); });
    connect(edits[0], &QPushButton::clicked, this, [this] { model_.saveSet(); });
    connect(edits[1], &QPushButton::clicked, this, [this] { model_.addBlock(); });
    connect(edits[2], &QPushButton::clicked, this, [this, deleteBlocks] {
        // The deletion window edits the set outside the model, so the model is refreshed
        // afterwards, even when no callback was given.
        if (deleteBlocks)
            deleteBlocks();
        model_.refresh();
    });
    connect(edits[3], &QPushButton::clicked, this, [this] { model_.exportBin(); });

    // Set before load, so that any change load reports is shown.
    model_.changed = [this] { refresh(); };
    model_.load();
    // When the model reports duplex on, checking the box emits toggled, which hands the same value
    // back to setDuplex.
    duplex_->setChecked(model_.duplex());
    // The Edit set box starts unchecked and no toggled has fired, so the editing half is hidden
    // here.
    editing_->setVisible(false);
}

// Language text for a numeric tag, read through the program context.
std::u16string FrmUpdate::text(int key) const { return getLangText(ctx_, LangKey::fromTag(key)); }

void FrmUpdate::refresh()
{
    // Drops a changed callback that arrives while the widgets are being filled, so refresh never
    // runs nested.
    if (refreshing_)
        return;
    refreshing_ = true;
    fileLabel_->setText(qtext(model_.fileLabel()));
    model_Text_->setText(qtext(model_.modelText()));
    versionText_->setText(qtext(model_.versionText()));
    encrypt_->setChecked(model_.encrypted());
    ports_->showPorts(model_.ports(), model_.port());
    speeds_->setCurrentIndex(model_.speedIndex());

    tree_->clear();
    const auto& nodes = model_.tree();
    // The first node is taken as the single top node, and every later node becomes its child.
    auto* topNode = new QTreeWidgetItem(tree_, {qtext(nodes.front().text)});
    topNode->setData(0, Qt::UserRole, qtext(nodes.front().key));
    QTreeWidgetItem* current = nullptr;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        auto* child = new QTreeWidgetItem(topNode, {qtext(nodes[i].text)});
        child->setData(0, Qt::UserRole, qtext(nodes[i].key));
        // Child i stands for block i - 1, so the current block's child is the one just past its
        // index. When nothing matches, no item is made current.
        if (static_cast<int>(i) - 1 == model_.currentBlock())
            current = child;
    }
    topNode->setExpanded(true);
    if (current)
        tree_->setCurrentItem(current);

    details_->setEnabled(model_.detailsEnabled());
    const UpdateBlockInfo info = model_.blockInfo();
    // Writing only on a difference keeps the cursor where the user is typing, since setText moves
    // the cursor to the end.
    if (start_->text().toStdU16String() != info.startAddr)
        start_->setText(qtext(info.startAddr));
    length_->setText(qtext(info.length));
    // An unknown kind gives no button, so the current check stays as it was.
    if (QAbstractButton* option = kind_->button(info.kind))
        option->setChecked(true);
    noEncrypt_->setChecked(info.noEncrypt);
    dump_->setPlainText(qtext(info.dump));
    refreshing_ = false;
}

} // namespace qm
