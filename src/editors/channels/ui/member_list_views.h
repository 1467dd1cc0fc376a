#pragma once
// The Qt side of a member editor's two lists (editors/channels/
// member_list_model.h): two views over the model's rows, their titles, In
// and Out between them, and the order buttons with their "Order By" labels
// under each. The views report their selections to the model and show the
// model's rows and selections again after every button.
//
// availableBox and membersBox hold each list with its title and order
// buttons; moveButtons holds In and Out. A dialog places the three in its
// layout.

#include <QObject>

class QBoxLayout;
class QTreeView;
class QWidget;

namespace qm {

class LangTexts;
class ListRowsModel;
class MemberListModel;
class RecordWindow;

class MemberListViews final : public QObject {
public:
    // base: the number of the first of the lists' controls in the model's
    // form; tags: the help-tip tags of the available and member lists.
    MemberListViews(MemberListModel& lists, RecordWindow& window, const LangTexts& texts, int base,
                    const QString& availableTag, const QString& membersTag);

    QWidget* availableBox() const { return availableBox_; }
    QWidget* membersBox() const { return membersBox_; }
    QWidget* moveButtons() const { return moveButtons_; }
    QTreeView& availableView() const { return *views_[0]; }
    QTreeView& membersView() const { return *views_[1]; }

    // Shows the model's rows and selections.
    void refresh();

private:
    void reportSelection(int which);

    MemberListModel& lists_;
    QWidget* availableBox_ = nullptr;
    QWidget* membersBox_ = nullptr;
    QWidget* moveButtons_ = nullptr;
    QTreeView* views_[2] = {};
    ListRowsModel* models_[2] = {};
    bool refreshing_ = false;
};

} // namespace qm
