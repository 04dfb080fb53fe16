#include "editors/qor_skills.h"

#include <QPushButton>

#include "shell/qor_navigation.h"

// Placeholder until the editor is built: a Cancel that returns to the chooser.
Qor_skills::Qor_skills() {
    setWindowTitle(QStringLiteral("Quorlin - Character Editor"));
    resize(400, 200);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->move(150, 80);
    connect(cancel, &QPushButton::clicked, this, [this] { qor::ShowCharacterChooser(this); });
}

void Qor_skills::Form_Load() {}
