#pragma once
// Pages under a strip of tabs that wraps into rows, so that every tab's
// caption shows whole however many pages there are. The strip is one stop
// of the focus chain: the current tab takes the focus, the arrow keys move
// to the neighbouring tab.

#include <QWidget>

#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QStackedWidget;

namespace qm {

class PageTabs : public QWidget {
    Q_OBJECT
public:
    explicit PageTabs(int tabsPerRow, QWidget* parent = nullptr);

    void addPage(QWidget* page, const QString& caption);
    int count() const { return static_cast<int>(tabs_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    // The widget that holds the tabs, and the tab of a page.
    QWidget& strip() const { return *strip_; }
    QAbstractButton& tab(int index) const { return *tabs_[static_cast<std::size_t>(index)]; }

signals:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tabsPerRow_;
    QWidget* strip_ = nullptr;
    QGridLayout* rows_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<QAbstractButton*> tabs_;
    int current_ = -1;
};

} // namespace qm
