/*
 * Lays out the position zone dialog from constant tables of Field entries. The lay lambda binds
 * each field's line edit or combo box, places it with its label in a grid and records its control
 * for the focus order. The on/off and zone fields go above, the centre sits on two tab pages and
 * the radius goes below. A tab change asks the model to convert the tab just left, then syncs the
 * window.
 */
#include "editors/channels/ui/position_zone_dialog.h"

#include "common/ui/qt_text.h"

#include <QTabWidget>

namespace qm {
namespace {

// A field of the dialog: its label, its control and whether it is a box.
struct Field {
    // The control number of the field's label in the form.
    int label;
    int control;
    // True binds a line edit, false a combo box.
    bool box;
    // The object name given to the bound widget.
    const char* name;
};

constexpr Field TopFields[] = {{PosOnOffLabel, PosOnOffChoice, false, "Combo1_0"},
                               {PosZoneLabel, PosZoneChoice, false, "Combo1_1"}};
constexpr Field MinutesFields[] = {
    {PosLatDegreeLabel, PosLatDegreeChoice, false, "Combo2_0"}, {PosLatMinutesLabel, PosLatMinutesBox, true, "Text1_0"},
    {PosLatSideLabel, PosLatSideChoice, false, "Combo3_0"},     {PosLonDegreeLabel, PosLonDegreeChoice, false, "Combo2_1"},
    {PosLonMinutesLabel, PosLonMinutesBox, true, "Text1_1"},    {PosLonSideLabel, PosLonSideChoice, false, "Combo3_1"},
};
constexpr Field DecimalFields[] = {
    {PosLatDecimalLabel, PosLatDecimalBox, true, "Text2_0"},
    {PosLatDecimalSideLabel, PosLatDecimalSideChoice, false, "Combo4_0"},
    {PosLonDecimalLabel, PosLonDecimalBox, true, "Text2_1"},
    {PosLonDecimalSideLabel, PosLonDecimalSideChoice, false, "Combo4_1"},
};
constexpr Field RadiusField{PosRadiusLabel, PosRadiusBox, true, "Text3"};

} // namespace

PositionZoneDialog::PositionZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_ZONE_BARS"), u"Frm_X_ZONE_BARS")
{
    std::vector<int> focus;
    // Field k goes to row k / columns and grid column (k % columns) * 2, the label taking the
    // column before it. With 3 columns, field 4 lands in row 1, grid column 2.
    auto lay = [&](QGridLayout& grid, std::span<const Field> fields, int columns) {
        int k = 0;
        for (const Field& f : fields) {
            const QString name = QString::fromLatin1(f.name);
            QWidget* w = f.box ? static_cast<QWidget*>(bound<QLineEdit>(f.control, name))
                               : bound<QComboBox>(f.control, name);
            addRow(grid, k / columns, f.label, w, (k % columns) * 2);
            // Focus follows the order of the tables: top fields, minutes, decimal, radius, then
            // Ok.
            focus.push_back(f.control);
            ++k;
        }
    };
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* top = new QGridLayout;
    lay(*top, TopFields, 1);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    const std::pair<std::span<const Field>, LangKey> pages[] = {{MinutesFields, langKey(90025)},
                                                               {DecimalFields, langKey(90026)}};
    for (const auto& [fields, caption] : pages) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        // The six minutes fields fill two rows of three, latitude over longitude, and the four
        // decimal fields two rows of two.
        lay(*grid, fields, fields.size() == 6 ? 3 : 2);
        // Stretching the empty row 2 keeps both rows of fields at the top of the page.
        grid->setRowStretch(2, 1);
        tabs->addTab(page, qtext(texts_.text(caption)));
    }
    // Leaving a tab converts its form of the centre into the other's.
    QObject::connect(tabs, &QTabWidget::currentChanged, &window_, [this](int shown) {
        // With two tabs, a decimal tab shown means the minutes tab was left, and the reverse.
        model_.leaveTab(shown == DecimalTab ? MinutesTab : DecimalTab);
        // Redraws the bound controls from the model after the conversion.
        window_.sync();
    });
    layout->addWidget(tabs);

    auto* bottom = new QGridLayout;
    // The radius is a single field, laid as a one-entry span.
    lay(*bottom, std::span(&RadiusField, 1), 1);
    bottom->setColumnStretch(2, 1);
    layout->addLayout(bottom);
    window_.setContent(content);
    focus.push_back(OkButton);
    window_.setFocusOrder(focus);
}

} // namespace qm
