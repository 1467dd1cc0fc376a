#pragma once
// The Qt side of a member editor's two lists (editors/channels/
// member_list_model.h): two views over the model's rows, their titles, In
// and Out between them, and the order buttons with their "Order By" labels
// under each. The views report their selections to the model and show the
// model's rows and selections again after every button.
//
// A dialog places sideBySide in its layout.

#include "common/language_keys.h"

#include <QObject>

#include <utility>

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
    // form; tags: the help-tip tags of the available and member lists;
    // headers: the titles of the two columns, the rows' text and name.
    MemberListViews(MemberListModel& lists, RecordWindow& window, const LangTexts& texts, int base,
                    const QString& availableTag, const QString& membersTag,
                    std::pair<LangKey, LangKey> headers = {langKey(10600), langKey(10601)});

    QTreeView& availableView() const { return *views_[0]; }
    QTreeView& membersView() const { return *views_[1]; }

    // The two lists side by side with In and Out between them.
    QBoxLayout* sideBySide() const;

    // Shows the model's rows and selections.
    void refresh();

protected:
    // The window showing: the rows of the record it opened on.
    bool eventFilter(QObject* watched, QEvent* event) override;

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
