/*
 * Builds the channel dialog's widgets from the design tables and binds them to the channel model's
 * form. placedControls gathers every shown control with its designed place and its label. build
 * groups the controls by box and turns each designed top into a grid row in steps of RowTwips,
 * counted from the box's topmost control. Each designed left becomes a column through Columns, and
 * controls that share a cell go into one horizontal layout. Widgets are created on first use
 * through one map, so a panel made as a grid's parent is the same widget when it is later placed
 * as a control. Every widget is bound to the window at the end.
 */
#include "editors/channels/ui/channel_dialog.h"

#include "codeplug/grid_layout.h"
#include "common/ui/control_tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <vector>

namespace qm {
namespace {

// The height of one grid row. Tops are rounded to the nearest row, so a top 540 twips below the
// first gives (540 + 180) / 360 = row 2.
constexpr int RowTwips = 360;
constexpr int DigitalBoxHeight = 5415;  // twips; the box stands beside the general rows

// The lefts at which each box's columns begin, in twips: a control belongs
// to the last column beginning at or before its left.
struct BoxColumns {
    ChannelBox box;
    std::vector<int> starts;
};
// A column is the last start at or before a left. For example, Analog left 5000 falls in column 1,
// which is grid columns 2 and 3.
const BoxColumns Columns[] = {
    {ChannelBox::Outer, {0}},
    {ChannelBox::Main, {0, 4440}},
    {ChannelBox::Digital, {0}},
    {ChannelBox::Analog, {0, 4200, 6720}},
};

// A control as the layout places it: where, and the label to its left.
struct Placed {
    int control;
    ChannelPlace place;
    // -1 means the control has no label of its own.
    int label = -1;
    std::u16string_view tag;
};

// The label of a text box or the contact button.
constexpr std::pair<int, int> BoxLabels[] = {
    {NameBox, NameLabel},       {RxBox, RxLabel},     {TxBox, TxLabel},
    {CorrectionBox, CorrectionLabel}, {CtcssBox, CtcssLabel}, {ContactButton, labelOf(UnusedChoice)},
};

std::vector<Placed> placedControls()
{
    std::vector<Placed> all;
    for (const PlainDesign& d : channelPlainControls()) {
        // Hidden controls get neither a widget nor a place.
        if (d.place.box == ChannelBox::Hidden)
            continue;
        int label = -1;
        // The whole table is searched, and the last matching entry wins.
        for (auto [box, boxLabel] : BoxLabels)
            if (box == d.control)
                label = boxLabel;
        all.push_back({d.control, d.place, label, d.tag});
    }
    for (const ChoiceDesign& d : channelChoices())
        if (d.place.box != ChannelBox::Hidden)
            all.push_back({d.control, d.place, labelOf(d.control), d.tag});
    // Tone lists are added without a Hidden check and have no label.
    for (const ToneDesign& d : channelTones())
        all.push_back({d.control, d.place, -1, d.tag});
    for (const CheckDesign& d : channelChecks())
        if (d.place.box != ChannelBox::Hidden)
            all.push_back({d.control, d.place, -1, d.tag});
    return all;
}

// The window names of the controls, as the dialog was designed.
QString widgetName(int control)
{
    // Each range is numbered from its own first control; for example, FirstChoice + 3 is
    // "ComboBox1_3", and tone lists count from DecodeCtcssChoice.
    if (isChoice(control))
        return QStringLiteral("ComboBox1_%1").arg(control - FirstChoice);
    if (control >= FirstChoiceLabel && control < ChoiceLabelEnd)
        return QStringLiteral("Label5_%1").arg(control - FirstChoiceLabel);
    if (isToneChoice(control))
        return QStringLiteral("ComboBox3_%1").arg(control - DecodeCtcssChoice);
    if (isCheck(control))
        return QStringLiteral("CheckBox1_%1").arg(control - FirstCheck);
    switch (control) {
    case NameBox: return QStringLiteral("Text3");
    case RxBox: return QStringLiteral("Text1_0");
    case TxBox: return QStringLiteral("Text1_1");
    case CorrectionBox: return QStringLiteral("Text1_2");
    case CtcssBox: return QStringLiteral("Text2");
    case ContactButton: return QStringLiteral("Command_Contact");
    case NameLabel: return QStringLiteral("Label4");
    case RxLabel: return QStringLiteral("Label1_0");
    case TxLabel: return QStringLiteral("Label1_1");
    case CorrectionLabel: return QStringLiteral("Label1_2");
    case CtcssLabel: return QStringLiteral("Label3");
    case SettingsPanel: return QStringLiteral("Frame1");
    case DigitalPanel: return QStringLiteral("Frame2_0");
    case AnalogPanel: return QStringLiteral("Frame2_1");
    // Any other control gets an empty window name.
    default: return {};
    }
}

QWidget* newWidget(const RecordForm& form, int control)
{
    switch (form[control].kind) {
    case ControlKind::Box: return new QLineEdit;
    case ControlKind::Choice: return new QComboBox;
    case ControlKind::Check: return new QCheckBox;
    case ControlKind::Button: return new QPushButton;
    // The settings panel is a plain widget with no frame or title; every other panel is a group
    // box.
    case ControlKind::Panel: return control == SettingsPanel ? new QWidget : new QGroupBox;
    case ControlKind::Label: {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::Caption: break;
    }
    return nullptr;
}

} // namespace

// window_ is declared after model_ and texts_, so both exist when it is built.
ChannelDialog::ChannelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips,
                             ChannelEditorMemory& memory, ContactPicker picker, QWidget* parent)
    : model_(ctx, ui, memory, std::move(picker)),
      texts_(ctx),
      window_(model_, texts_, tips, QStringLiteral("Frm_X_CH"), u"FrmChannelInformation", parent)
{
    build();
}

void ChannelDialog::build()
{
    const std::vector<Placed> placed = placedControls();
    std::map<int, QWidget*> widgets;
    auto widgetOf = [&](int control) {
        // This is a reference into the map, so a widget made here is the one that every later
        // lookup returns.
        QWidget*& w = widgets[control];
        if (!w) {
            w = newWidget(model_.form(), control);
            w->setObjectName(widgetName(control));
        }
        return w;
    };

    // The boxes' grids, each inside the widget of its panel.
    std::map<ChannelBox, QGridLayout*> grids;
    auto* outer = new QWidget;
    outer->setObjectName(QStringLiteral("Frame23"));
    grids[ChannelBox::Outer] = new QGridLayout(outer);
    grids[ChannelBox::Main] = new QGridLayout(widgetOf(SettingsPanel));
    grids[ChannelBox::Digital] = new QGridLayout(widgetOf(DigitalPanel));
    grids[ChannelBox::Analog] = new QGridLayout(widgetOf(AnalogPanel));
    // The settings panel's grid has no margins, so its rows line up with those of the outer grid.
    grids[ChannelBox::Main]->setContentsMargins(0, 0, 0, 0);

    for (const BoxColumns& box : Columns) {
        std::vector<const Placed*> inBox;
        for (const Placed& p : placed)
            if (p.place.box == box.box)
                inBox.push_back(&p);
        // Sorting keeps controls that share a cell in left-to-right order; equal lefts keep their
        // table order.
        std::stable_sort(inBox.begin(), inBox.end(),
                         [](const Placed* a, const Placed* b) { return a->place.left < b->place.left; });
        // Rows count from the box's topmost control, so the first row of every box is 0.
        int firstTop = INT16_MAX;
        for (const Placed* p : inBox)
            firstTop = std::min<int>(firstTop, p->place.top);
        auto rowOf = [&](int top) { return (top - firstTop + RowTwips / 2) / RowTwips; };
        auto columnOf = [&](int left) {
            const auto after = std::upper_bound(box.starts.begin(), box.starts.end(), left);
            // A left below the first start still goes to column 0.
            return static_cast<int>(std::max<std::ptrdiff_t>(after - box.starts.begin() - 1, 0));
        };

        // The controls sharing a cell stand side by side (check boxes of
        // one row; the CTCSS and DCS lists, of which one is shown).
        std::map<std::pair<int, int>, QHBoxLayout*> cells;
        QGridLayout& grid = *grids[box.box];
        for (const Placed* p : inBox) {
            QWidget* w = widgetOf(p->control);
            // The tag is what the help tips look up.
            if (!p->tag.empty())
                w->setProperty(ControlTagProperty, QString::fromUtf16(p->tag.data(), static_cast<qsizetype>(p->tag.size())));
            if (p->place.width > 0)
                w->setMinimumWidth(twipsToPixels(p->place.width));
            const int row = rowOf(p->place.top);
            // Each designed column takes two grid columns: one for the label and one for the
            // field.
            const int column = 2 * columnOf(p->place.left);
            if (model_.form()[p->control].kind == ControlKind::Panel) {
                // The digital box spans the rows its designed height covers: with a top at the
                // first row, (5415 + 180) / 360 gives 15 rows. Other panels take one row. Span -1
                // stretches to the grid's right edge.
                const int rows = p->control == DigitalPanel ? rowOf(p->place.top + DigitalBoxHeight) - row : 1;
                grid.addWidget(w, row, column, rows, -1);
                continue;
            }
            if (p->label >= 0)
                grid.addWidget(widgetOf(p->label), row, column);
            QHBoxLayout*& cell = cells[{row, column}];
            if (!cell) {
                cell = new QHBoxLayout;
                // An unlabelled control also takes the label's column, so its cell spans two
                // columns.
                grid.addLayout(cell, row, p->label >= 0 ? column + 1 : column, 1, p->label >= 0 ? 1 : 2);
            }
            cell->addWidget(w);
        }
        for (auto& [where, cell] : cells)
            cell->addStretch(1);
        // An empty row and column after the last take up the spare space, so the controls keep
        // their designed places.
        grid.setColumnStretch(grid.columnCount(), 1);
        grid.setRowStretch(grid.rowCount(), 1);
    }

    window_.setContent(outer);
    for (auto [control, widget] : widgets)
        window_.bind(control, *widget);
    // Binding waits until every widget exists; the focus order comes from channelFocusOrder.
    window_.setFocusOrder(channelFocusOrder());
}

void ChannelDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void ChannelDialog::close() { window_.accept(); }

} // namespace qm
