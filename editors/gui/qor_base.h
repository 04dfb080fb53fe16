#pragma once
// The base statistics editor: statistics, level, hit points, carrying
// capacity, stamina, age, life, natural armour class, gold and experience of
// the chosen member. Nothing reaches the record until Done.
#include "editors/base_fields.h"
#include "forms/gui/qor_form.h"

namespace qor {
class ClickLabel;
}
class NumericBox;
class NumericBoxArray;
class QPushButton;

class Qor_base : public QorForm {
    Q_OBJECT
public:
    Qor_base();
    void Form_Load() override;

    void Load_Base_Data();
    void Save_Base_data();

    NumericBox* Base_stats(int index) const;
    qor::ClickLabel* Label1(int index) const { return labels_[index]; }
    QPushButton* BASE_OK = nullptr;
    QPushButton* BASE_CANCEL = nullptr;

private:
    void layOut();
    void Label1_Click(int index);
    void BASE_OK_Click();
    void BASE_CANCEL_Click();
    void goldEnter();
    void increaseEnter();
    void increaseLostFocus();
    // The total rule; after Enter a refused total also refuses the entry.
    void totalRule(bool afterEnter);

    NumericBoxArray* boxes_ = nullptr;
    qor::ClickLabel* labels_[21] = {};
};
