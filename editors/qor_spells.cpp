#include "editors/qor_spells.h"

#include <QPushButton>

#include "shell/qor_navigation.h"

// Placeholder until the editor is built: a Cancel that returns to the chooser.
Qor_spells::Qor_spells() {
    setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    resize(400, 200);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->move(150, 80);
    connect(cancel, &QPushButton::clicked, this, [this] { qor::ShowCharacterChooser(this); });
}

void Qor_spells::Form_Load() {}
