/*
 * Supplies the texts and box ranges from which the skills form labels and places its boxes.
 * Captions follows box numbers and Groups follows heading numbers, so reordering one does not
 * reorder the other.
 */
#include "editors/skill_captions.h"

namespace qor {
namespace {

const char* const Captions[SkillCount] = {
    "Wand && Dagger ..",           "Sword .................",    "Axe .....................",
    "Mace && Flail .......",       "Pole && Staff .......",      "Throwing .............",
    "Sling ...................",   "Bows ...................",   "Shield ..................",
    "Hands && Feet ......",        "Swimming .............",     "Climbing ...............",
    "Scouting ................",   "Music ....................", "Oratory .................",
    "Legerdemain ..........",      "Skullduggey ...........",    "Ninjutsu ................",
    "Firearm .................",   "Reflextion ..............",  "Snake Speed ..........",
    "Eagle Eye .............",     "Power Strike .........",     "Mind Control ........",
    "Artifact .................",  "Mythology ..............",   "Mapping ................",
    "Scribe ....................", "Diplomacy  ............",    "Alchemy .................",
    "Theology ................",   "Theosophy ..............",   "Thaumaturgy .........",
    "Kirijutsu ................",
};

// Both first and last belong to the group.
struct Group {
    const char* heading;
    int first;
    int last;
};
// Academia precedes Personal although its boxes come later. Together the ranges cover boxes 0 to
// 33 once each: 10 + 8 + 10 + 6 = 34.
const Group Groups[SkillGroupCount] = {
    {"Weaponry", 0, 9},
    {"Physical", 10, 17},
    {"Academia", 24, 33},
    {"Personal", 18, 23},
};

}  // namespace

// An index out of range gives an empty text, not a null pointer, so the result can go straight
// into a QString.
const char* SkillCaption(int k) { return k >= 0 && k < SkillCount ? Captions[k] : ""; }

const char* SkillGroupHeading(int g) { return g >= 0 && g < SkillGroupCount ? Groups[g].heading : ""; }

void SkillGroupBoxes(int g, int& first, int& last) {
    // An unknown group falls back to Weaponry, so first and last are always set.
    const Group& group = Groups[g >= 0 && g < SkillGroupCount ? g : 0];
    first = group.first;
    last = group.last;
}

}  // namespace qor
