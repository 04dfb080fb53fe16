#pragma once
// The spells editor: which of the 96 spells the chosen member knows, in six
// realm lists, and the spell points of each realm. Nothing reaches the
// record until Done.
#include "editors/spell_table.h"
#include "forms/gui/qor_form.h"

namespace qor {
class ClickLabel;
}
class NumericBox;
class NumericBoxArray;
class QListWidget;
class QPushButton;

class Qor_spells : public QorForm {
    Q_OBJECT
public:
    Qor_spells();
    void Form_Load() override;

    void Loadspells(bool lClearList);
    void Select_Spell(QListWidget* oObject);
    void SpellPointSet();
    void SpellPointSave();

    // Fire_spells, Water_spells, Air_spells, Earth_spells, Mental_spells,
    // Divine_spells by realm index.
    QListWidget* RealmList(int r) const { return lists_[r]; }
    NumericBox* Spell_pts(int r) const;
    qor::ClickLabel* SpellIcons(int r) const { return icons_[r]; }
    qor::ClickLabel* Label1(int r) const { return titles_[r]; }
    QPushButton* Spells_OK = nullptr;
    QPushButton* SPELLS_EXIT = nullptr;
    QPushButton* SelectAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void Spells_OK_Click();
    void SPELLS_EXIT_Click();
    void SelectAll_Click();

    NumericBoxArray* boxes_ = nullptr;
    QListWidget* lists_[qor::SpellRealmCount] = {};
    qor::ClickLabel* icons_[qor::SpellRealmCount] = {};
    qor::ClickLabel* titles_[qor::SpellRealmCount] = {};
};
