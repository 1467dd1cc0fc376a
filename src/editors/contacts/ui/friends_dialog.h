#pragma once
// "Frm_Friend", the friends dialog (the friends page of the settings tree):
// the search for received contacts by radio ID, name or call sign on the
// left with the contact found and Add, the friend list on the right with
// Del, OK marks the listed contacts as friends. Over the friends model
// (editors/contacts/friends_model.h); the list is one view over its
// entries.

#include "editors/contacts/friends_model.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace qm {

struct ProgramContext;
class FriendRows;
class HelpTipRequests;
class LangTexts;
class UserInterface;

class FriendsDialog final : public QDialog {
    Q_OBJECT
public:
    FriendsDialog(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                  QWidget* parent = nullptr);
    // The list's view goes first: it reads the model's list to the end.
    ~FriendsDialog() override;

    FriendsModel& model() { return model_; }
    QTreeView& friendList() const { return *view_; }

private:
    void search();
    void add();
    void remove();
    // Shows the model's list, result and Add state.
    void refresh();

    FriendsModel model_;
    std::array<QLineEdit*, 3> boxes_{};
    QPlainTextEdit* result_ = nullptr;
    QPushButton* add_ = nullptr;
    QTreeView* view_ = nullptr;
    FriendRows* rows_ = nullptr;
};

} // namespace qm
