/*
 * An editable combo of serial ports that remembers the list and the port it last showed. showPorts
 * compares against both before touching the box. Picks and finished edits are compared against the
 * remembered port, so portChosen fires only on a real change.
 */
#include "radio/link/ui/port_box.h"

#include "common/ui/qt_text.h"

#include <QLineEdit>

#include <algorithm>

namespace qm {

namespace {

// The box is as wide as its longest port, and no narrower than this many
// characters.
constexpr int ShortestWidth = 20;

} // namespace

PortBox::PortBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(ShortestWidth);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, &PortBox::chosen);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &PortBox::chosen);
}

void PortBox::showPorts(const std::vector<std::u16string>& ports, std::u16string_view port)
{
    // Nothing new to show: returning here keeps the text the user is typing from being overwritten
    // by a repeated call.
    if (ports == shownPorts_ && port == shownPort_)
        return;
    if (ports != shownPorts_) {
        clear();
        for (const std::u16string& listed : ports)
            addItem(qtext(listed));
        shownPorts_ = ports;
    }
    shownPort_ = port;
    const QString text = qtext(port);
    setMinimumContentsLength(std::max(ShortestWidth, static_cast<int>(text.size())));
    // findText gives -1 for a path that is not in the list, which clears the selection;
    // setEditText still shows the path.
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(text);
}

std::u16string PortBox::port() const { return currentText().trimmed().toStdU16String(); }

void PortBox::chosen()
{
    std::u16string now = port();
    if (now == shownPort_)
        return;
    shownPort_ = std::move(now);
    emit portChosen();
}

} // namespace qm
