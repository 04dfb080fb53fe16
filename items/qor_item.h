/*
 * Declares a QorForm subclass that overrides the base's Form_Load hook.
 */
#pragma once
#include "shell/qor_form.h"

class Qor_item : public QorForm {
    Q_OBJECT
public:
    Qor_item();
    void Form_Load() override;
};
