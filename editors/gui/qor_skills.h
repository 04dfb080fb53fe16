/*
 * Declares a form that keeps its edits in number boxes, with separate methods to load them from
 * the record and to save them back.
 */
#pragma once
// The skills editor: the chosen member's 34 skill levels. Nothing reaches
// the record until Done.
#include "editors/skill_captions.h"
#include "forms/gui/qor_form.h"

class NumericBox;
class NumericBoxArray;
class QLabel;
class QPushButton;

class Qor_skills : public QorForm {
    Q_OBJECT
public:
    Qor_skills();
    void Form_Load() override;

    void Load_Skill_Data();
    void Save_Skill_Data();

    NumericBox* Skills(int index) const;
    QLabel* Label1(int index) const { return labels_[index]; }
    QPushButton* Skills_OK = nullptr;
    QPushButton* Skills_Cancel = nullptr;
    QPushButton* Skills_Maximize = nullptr;

private:
    void layOut();
    void Skills_OK_Click();
    void Skills_Cancel_Click();
    void Skills_Maximize_Click();

    NumericBoxArray* boxes_ = nullptr;
    // The four headings come first, so the caption of skill k is at k + 4.
    QLabel* labels_[qor::SkillCount + qor::SkillGroupCount] = {};
};
