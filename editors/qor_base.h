/*
 * Declares a QorForm window with its own constructor and Form_Load.
 */
#pragma once
#include "shell/qor_form.h"

class Qor_base : public QorForm {
    Q_OBJECT
public:
    Qor_base();
    void Form_Load() override;
};
