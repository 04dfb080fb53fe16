#pragma once
// The skills editor's 34 skills: byte k of SkillLevels (character_record.h)
// for box k, in four groups.
#include "saved_game/character_record.h"

namespace qor {

constexpr int SkillCount = record::SkillLevels.width;
constexpr int SkillGroupCount = 4;

// Caption of box k as the form stores it ("&&" stands for one ampersand).
const char* SkillCaption(int k);
// Group headings by Label1 index 0 to 3: Weaponry, Physical, Academia, Personal.
const char* SkillGroupHeading(int g);
// Boxes of a group (by heading index): first and last box.
void SkillGroupBoxes(int g, int& first, int& last);

}  // namespace qor
