/*
 * Declares a small form whose Cancel button returns to the chooser.
 */
#pragma once
#include "shell/qor_form.h"

class Qor_spells : public QorForm {
    Q_OBJECT
public:
    Qor_spells();
    void Form_Load() override;
};
